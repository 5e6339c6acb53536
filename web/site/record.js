// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress record in the browser's own storage (IndexedDB): one entry per problem of a run,
// written as the core changes it. The core counts the entries; this file only keeps them.
const DB_NAME = 'valtoria';
const STORE = 'problems';

function request(r) {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

function openDatabase() {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open(DB_NAME, 1);
    open.onupgradeneeded = () => open.result.createObjectStore(STORE, { keyPath: ['run', 'index'] });
    open.onsuccess = () => resolve(open.result);
    open.onerror = () => reject(open.error);
    open.onblocked = () => reject(new Error('another tab holds an older record open'));
  });
}

// What the student is told once when the record cannot be kept; the drill goes on.
function notKeptText(error) {
  const why = error?.name === 'QuotaExceededError'
    ? 'The browser has no more room for it.'
    : 'The browser does not let this page keep it (a private window, or storage turned off).';
  return `Your progress cannot be kept in this browser.\n${why}\n` +
    'You can go on practising, but this run will not be kept.';
}

// The entries as one JSON text for the core, which checks and reads every field. An entry that
// has no JSON form (a value only the browser's storage can hold) goes as null, which the core
// leaves out; no entry is changed.
export function recordText(entries) {
  const text = (entry) => {
    try {
      return JSON.stringify(entry) ?? 'null';
    } catch {
      return 'null';
    }
  };
  return `[${entries.map(text).join(',')}]`;
}

export async function openRecord(tell, run = crypto.randomUUID()) {
  let db = null;
  let told = false;
  const fail = async (error) => {
    if (told) return;
    told = true;
    await tell(notKeptText(error));
  };
  // The record deleted or upgraded elsewhere (the browser clearing storage, another tab): this
  // page lets go, and opens it afresh at the next write.
  const connect = async () => {
    db = await openDatabase();
    db.onversionchange = () => { db.close(); db = null; };
    db.onclose = () => { db = null; };
  };
  try {
    await connect();
  } catch (error) {
    db = null;
    await fail(error);
  }
  return {
    run,
    // Each changed problem (the core's JSON text of it), written in one transaction; what was
    // written before stays.
    async write(records) {
      try {
        if (!db && !told) await connect();
        if (!db) return undefined;
        const tx = db.transaction(STORE, 'readwrite');
        for (const r of records) tx.objectStore(STORE).put({ run, ...JSON.parse(r) });
        await new Promise((resolve, reject) => {
          tx.oncomplete = resolve;
          tx.onerror = () => reject(tx.error);
          tx.onabort = () => reject(tx.error);
        });
      } catch (error) {
        await fail(error);
      }
    },
    // Whether every problem of this run was written.
    get kept() { return !told; },
    // Every problem kept by the other runs, as the core reads them (recordText); this run's the
    // core holds itself. Null when the browser keeps no record.
    async others() {
      let entries;
      try {
        if (!db) return null;
        entries = await request(db.transaction(STORE).objectStore(STORE).getAll());
      } catch {
        return null;
      }
      return recordText(entries.filter((entry) => entry?.run !== run));
    },
    // Empties the record; false when it could not be.
    async clear() {
      try {
        if (db) await request(db.transaction(STORE, 'readwrite').objectStore(STORE).clear());
        return true;
      } catch {
        return false;
      }
    },
  };
}
