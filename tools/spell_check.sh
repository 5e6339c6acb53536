#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# Spell-checks what a student reads: the string literals of the program's sources, the manual
# page, the desktop entry, the AppStream metainfo and the README, with hunspell's en_US
# dictionary and the project's word list (tools/spelling_words.txt; lines starting with # are
# comments). Prints each unknown word where it stands and exits non-zero if there is one.
#
# Not words, and so not checked: a token with "://", an at sign, a tilde, a dollar sign or a
# backslash (addresses, paths, variables); split at hyphens, slashes and equals signs, a part
# with an underscore, a percent sign, "::", a small letter before a capital (identifiers,
# format codes, camelCase names), a dot before a letter (file names) or letters mixed with
# digits (formulas such as SO4, codes such as 2b; ordinals such as 3rd are checked). Nor are
# the @PLACEHOLDERS@ of configured files, comments and #include lines, the keys of the
# desktop entry other than its names, comment and keywords, the metainfo's markup, and the
# README's code (`spans` and lines indented by four spaces) and link targets.
# Usage: tools/spell_check.sh [ROOT]
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

if ! command -v hunspell >/dev/null; then
  echo "hunspell is missing: apt-get install hunspell hunspell-en-us" >&2
  exit 2
fi
if ! hunspell -d en_US -l </dev/null >/dev/null 2>&1; then
  echo "hunspell has no en_US dictionary: apt-get install hunspell-en-us" >&2
  exit 2
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sed -e '/^#/d' -e '/^[[:space:]]*$/d' tools/spelling_words.txt >"$work/words"

# Every folder of the program: a text in a new file is checked without being listed here.
mapfile -t sources < <(find core desktop -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
texts=("${sources[@]}" packaging/valtoria.1.in desktop/resources/valtoria.desktop
  desktop/resources/org.example.valtoria.metainfo.xml.in README.md)

# One line per piece of text: FILE:LINE, a tab, the words to check.
perl -e '
use strict;
use warnings;

sub emit {
  my ($file, $line, $text) = @_;
  for my $piece (split /\n/, $text, -1) {
    print "$file:$line\t$piece\n";
    $line++;
  }
}

sub lines_before { my ($s, $at) = @_; return 1 + (substr($s, 0, $at) =~ tr/\n//); }

for my $file (@ARGV) {
  open my $in, "<", $file or die "$file: $!\n";
  local $/;
  my $s = <$in>;
  close $in;
  if ($file =~ /\.(cpp|h)$/) {
    # String literals, but none in comments, character literals or #include lines.
    my $line = 1;
    while ($s =~ m{\G(?:(//[^\n]*)|(/\*.*?\*/)|("((?:[^"\\\n]|\\.)*)")|(\x27(?:[^\x27\\\n]|\\.)*\x27)|(^\#\s*include[^\n]*)|(\n)|([^/"\x27\n\#]+|.))}gcms) {
      if (defined $7) { $line++; }
      elsif (defined $2) { $line += ($2 =~ tr/\n//); }
      elsif (defined $4) {
        my $t = $4;
        $t =~ s/\\[ntr]/ /g;
        $t =~ s/\\(.)/$1/g;
        emit($file, $line, $t);
      }
    }
  } elsif ($file =~ /\.1(\.in)?$/) {
    my $line = 0;
    for (split /\n/, $s, -1) {
      $line++;
      next if /^\.\\"/;
      s/^\.[A-Z]+\s*//;     # the macro; its arguments are text
      s/\\f[BIRP]//g;       # font changes
      s/\\\(\w\w/ /g;       # special characters
      s/\\-/-/g;
      emit($file, $line, $_);
    }
  } elsif ($file =~ /\.desktop$/) {
    my $line = 0;
    for (split /\n/, $s, -1) {
      $line++;
      emit($file, $line, $1 =~ tr/;/ /r) if /^(?:Name|GenericName|Comment|Keywords)(?:\[[^]]*\])?=(.*)/;
    }
  } elsif ($file =~ /\.xml(\.in)?$/) {
    # The elements a software centre shows.
    while ($s =~ m{<(name|summary|caption|p)>(.*?)</\1>}gs) {
      my $at = $-[2];
      emit($file, lines_before($s, $at), $2);
    }
  } elsif ($file =~ /\.md$/) {
    $s =~ s{<!--.*?-->}{ $& =~ tr/\n//cdr }gse;
    $s =~ s{`[^`]*`}{ $& =~ tr/\n//cdr }gse;
    $s =~ s{\]\([^)]*\)}{ $& =~ tr/\n//cdr }gse;
    my $line = 0;
    for (split /\n/, $s, -1) {
      $line++;
      next if /^    /;
      emit($file, $line, $_);
    }
  } else {
    die "$file: no rule to read its text\n";
  }
}
' -- "${texts[@]}" >"$work/raw"

# Keeps the words, leaving out what is no word (see the top).
perl -ne '
  my ($where, $text) = split /\t/, $_, 2;
  chomp $text;
  $text =~ s/@[A-Z_]+@/ /g;
  my @kept;
  for my $token (split /\s+/, $text) {
    next if $token =~ m{://|[@~\$\\]};
    for my $part (split m{[-/=]+}, $token) {
      next if $part =~ /_|%|::|[a-z][A-Z]|\.[A-Za-z]/;
      (my $bare = $part) =~ s/^\W+|\W+$//g;
      next if $bare =~ /[A-Za-z]/ && $bare =~ /\d/ && $bare !~ /^\d+[a-z]{2}$/;
      push @kept, $part;
    }
  }
  print "$where\t@kept\n";
' "$work/raw" >"$work/kept"

cut -f2- "$work/kept" | hunspell -d en_US -p "$work/words" -l | sort -u >"$work/unknown"

if [ ! -s "$work/unknown" ]; then
  echo "spelling: $(wc -l <"$work/kept") pieces of text from ${#texts[@]} files, no unknown word"
  exit 0
fi

# Where each unknown word stands.
perl -e '
  open my $u, "<", shift or die;
  chomp(my @unknown = <$u>);
  my %unknown = map { $_ => 1 } @unknown;
  while (<>) {
    my ($where, $text) = split /\t/, $_, 2;
    my %seen;
    for my $word ($text =~ /([\w\x27]+)/g) {
      $word =~ s/^\x27+|\x27+$//g;
      print "$where: $word\n" if $unknown{$word} && !$seen{$word}++;
    }
  }
' "$work/unknown" "$work/kept"
echo "$(wc -l <"$work/unknown") unknown word(s): mend them, or add them to tools/spelling_words.txt" >&2
exit 1
