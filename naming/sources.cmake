# Core files go to valtoria_core, Qt files to valtoria_shell.
