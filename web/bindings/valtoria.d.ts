// SPDX-FileCopyrightText: 2026 The Valtoria team
// SPDX-License-Identifier: GPL-3.0-or-later

// The core as the page sees it: every value the bindings hand over, typed once. `tsc --checkJs`
// checks the page's modules against it in the test command.

/** What the core queued during a call: the page keeps the records and shows the rest, in order. */
export interface Events {
  messages: string[];
  beeps: number;
  help: { lines: string[]; tabStops: number[] }[];
  /** Changed problems of this run, each the JSON text of its stored entry. */
  records: string[];
  /** Set when the core ended the program (a fatal error's report is among the help windows). */
  exitCode: number | null;
}

export type ControlKind = 'label' | 'centredLabel' | 'groupBox' | 'pushButton' | 'defPushButton' |
  'checkBox' | 'edit' | 'listBox' | 'icon' | 'dropList' | 'table' | 'custom';

export interface Control {
  id: number;
  kind: ControlKind;
  text: string;
  x: number;
  y: number;
  width: number;
  height: number;
  readOnly: boolean;
  multiLine: boolean;
  hidden: boolean;
  /** What a screen reader calls a control that shows no caption of its own. */
  name: string;
}

export interface Dialog {
  id: number;
  caption: string;
  width: number;
  height: number;
  controls: Control[];
}

export interface Category {
  name: string;
  namingBox: number;
  reactionsBox: number;
}

/** What a painted text is; the page's style has a class of each name. */
export type Role = 'normal' | 'fault' | 'given' | 'blank';

/** A piece of a marked text: main characters, or one lowered or raised character. */
export interface Run {
  text: string;
  script: 'main' | 'sub' | 'super';
}

export interface Line {
  runs: Run[];
  role: Role;
}

export interface Rect {
  id: number;
  left: number;
  top: number;
  right: number;
  bottom: number;
  label: string;
  /** A text painted there is told to a screen reader at once. */
  announced: boolean;
}

export interface ReactionRect extends Rect {
  /** The grid place when the display is one column. */
  row: number;
  column: number;
  /** A compound's field, named for a screen reader. */
  field: boolean;
}

export type Drawing =
  | { kind: 'paint'; rect: number; text: string; lead: string; runs: Run[]; centred: boolean;
    field: boolean; role: Role }
  | { kind: 'tell'; text: string }
  | { kind: 'move'; rect: number; left: number };

/** One action's outcome. */
export interface Acted<View> {
  view: View;
  drawings: Drawing[];
  /** The control the keyboard goes to; 0 for none. */
  focus: number;
  events: Events;
}

export interface NamingView {
  generateCaption: string;
  labels: boolean;
  answerBox: boolean;
  processAnswer: boolean;
  showWhy: boolean;
  /** The name, formula and input cells, in the order of the rows. */
  cells: Run[][];
  lines: Line[];
  prompt: Line;
  question: string;
  reason: string;
  displayAnswers: boolean;
  randomTicked: boolean;
  categoriesTicked: boolean[];
  answerRevision: number;
}

interface Deletable {
  /** Lets the core's object go. */
  delete(): void;
}

export interface NamingScreen extends Deletable {
  shown(): Acted<NamingView>;
  generate(): Acted<NamingView>;
  type(text: string): Acted<NamingView>;
  processAnswer(): Acted<NamingView>;
  showWhy(): Acted<NamingView>;
  setDisplayAnswers(shown: boolean): Acted<NamingView>;
  setCategory(index: number, ticked: boolean): Acted<NamingView>;
  totallyRandom(): Acted<NamingView>;
  setWeakSpotsFirst(on: boolean): Acted<NamingView>;
  leave(): Acted<NamingView>;
  rects(): Rect[];
  rows(): { heading: string; name: string }[];
}

export interface Box {
  id: number;
  shown: boolean;
  ticked: boolean;
}

export interface ReactionsView {
  titles: Box[];
  selectBoxes: Box[];
  displayBoxes: Box[];
  categoriesShown: boolean[];
  checkShown: boolean;
  checkCaption: string;
  periodicShown: boolean;
  periodicCaption: string;
  randomTicked: boolean;
  entryText: string;
  entryRevision: number;
  outline: number | null;
  selected: number;
  entryName: string;
  reason: string;
}

export interface ReactionsScreen extends Deletable {
  shown(): Acted<ReactionsView>;
  generate(): Acted<ReactionsView>;
  check(): Acted<ReactionsView>;
  type(text: string): Acted<ReactionsView>;
  clickSelectBox(id: number, ticked: boolean): Acted<ReactionsView>;
  returnInEntry(): Acted<ReactionsView>;
  setDisplay(index: number, ticked: boolean): Acted<ReactionsView>;
  setCategory(index: number, ticked: boolean): Acted<ReactionsView>;
  randomReactants(): Acted<ReactionsView>;
  periodicTable(): Acted<ReactionsView>;
  setWeakSpotsFirst(on: boolean): Acted<ReactionsView>;
  leave(): Acted<ReactionsView>;
  rects(): ReactionRect[];
}

export interface MenuStep {
  /** 'course': ask the student for a course file, and hand it to `openedCourse`. */
  kind: 'screen' | 'help' | 'tell' | 'end' | 'course' | 'nothing';
  screen: number;
  text: string;
  events: Events;
}

export interface Menu extends Deletable {
  buttons(): number[];
  click(control: number): MenuStep;
  bookBoxes(): { id: number; ticked: boolean }[];
  /** A course file the page knows of, offered in the course box; the message when it is none. */
  offerCourse(source: string, text: string): string | null;
  /** The course file the student opened: offered, ticked and loaded; or the message. */
  openedCourse(source: string, text: string): string | null;
  /** The course box; null while no course is offered (the box is not shown). */
  courseBox(): { title: string; ticked: boolean } | null;
}

export interface Choice {
  value: number;
  name: string;
}

export interface ProgressChoices {
  activities: Choice[];
  periods: Choice[];
  outcomes: string[];
  nothing: string;
  views: string[];
}

export interface TableRow {
  label: string;
  /** Problems, solved the first time, solved later, unsolved. */
  counts: number[];
  faults: string;
}

export interface ProgressView {
  activity: number;
  period: number;
  shown: number;
  listsEnabled: boolean;
  note: string;
  chartName: string;
  chartDescription: string;
  table?: { title: string; headings: string[]; rows: TableRow[]; total: TableRow };
  items?: {
    title: string;
    headings: string[];
    rows: string[][];
    nothing: string;
    days: string[];
    series: { name: string; category: number; mastered: number[] }[];
  };
}

export interface FollowUp {
  kind: 'ask' | 'message' | 'write' | 'offer' | 'clear' | 'report' | 'tell';
  text: string;
  caption: string;
  answers: string[];
  file: string;
}

export interface ProgressStep {
  view: ProgressView;
  tableChanged: boolean;
  /** What follows, in order. */
  follows: FollowUp[];
  events: Events;
}

export interface ProgressWindow extends Deletable {
  view(): ProgressView;
  choose(activity: number, period: number, shown: number): ProgressStep;
  print(): ProgressStep;
  /** Export, handed in under the student's name. */
  exportFile(student: string): ProgressStep;
  clear(): ProgressStep;
  answer(answer: string | null): ProgressStep;
  cleared(cleared: boolean, stored: string | null, runKept: boolean): ProgressStep;
}

/** One of the course file's categories, in their order: its number is its place. */
export interface CourseCategory {
  /** As the file names it: "cations", "several_charges". */
  group: string;
  key: string;
  /** As a message names it: "the cations with several charges". */
  words: string;
}

/** A row of a course as the page hands it over; an acid's charge is 0. */
export interface CourseRowInput {
  category: number;
  name: string;
  otherName: string;
  formula: string;
  charge: number;
}

/** A row of the catalogue a teacher makes a course from. */
export interface CatalogueRow extends CourseRowInput {
  /** What a teacher should know of the row; empty for nothing. */
  note: string;
  /** The ion as chemists write it, its counts lowered and its charge raised. */
  runs: Run[];
}

/** A file a teacher opened for the class view, as the page read it. */
export interface HandedInFile {
  name: string;
  text: string;
  /** Why the page could not read it, or null. */
  unread: string | null;
}

/** One item of the course: how many students know it, are learning it, have not met it. */
export interface ClassItem {
  label: string;
  category: string;
  /** Known, learning, not met, as `classWords().standings`. */
  students: number[];
  /** The fault seen most, in words; empty when none was. */
  fault: string;
}

export interface ClassView {
  /** The key of the course shown, one of `courses`. */
  course: string;
  /** Every course the files read are of, most files first, with its name for a teacher. */
  courses: { key: string; name: string }[];
  title: string;
  /** The weakest first. */
  items: ClassItem[];
  students: { student: string; known: string; days: number }[];
  /** The counts of the items' standings per category, the category in its words. */
  categories: { category: string; counts: number[] }[];
  /** The chart told in a sentence per category. */
  chartSentences: string[];
  /** Each file left out, with why. */
  leftOut: string[];
}

export interface ClassModel extends Deletable {
  /** Adds the files to those open; one of a name already open replaces it. */
  open(files: HandedInFile[]): void;
  chooseCourse(index: number): void;
  clear(): void;
  view(): ClassView;
  /** What the page says while no file is open, else empty. */
  prompt(): string;
  printLines(): string[];
  tableCsv(): string;
}

/** An element of a learning platform's data model and the value to set it to. */
export type PlatformValue = [element: string, value: string];

/** What the page read from the platform at launch, for the session to begin with. */
export interface PlatformLaunch {
  version: 12 | 2004;
  /** The values of platformLaunchReads' elements, in its order ('' for one that did not read). */
  values: string[];
  /** cmi.objectives.n.id, by n. */
  objectiveIds: string[];
  /** course.json and assignment.json beside the page, or null. */
  course: string | null;
  assignment: string | null;
}

export interface Valtoria {
  /** Starts a run afresh at the main window. */
  start(): Events;
  /** The elements a session reads at launch, in order (the last is the objectives' count). */
  platformLaunchReads(version: 12 | 2004): string[];
  /** Loads the course and the record read back; the screen of the part assigned. */
  platformBegin(launch: PlatformLaunch): { screen: number; writes: boolean; events: Events };
  /** What changed since the last report, to set in this order. */
  platformReport(): PlatformValue[];
  platformCommitDue(nowSeconds: number, hidden: boolean): boolean;
  /** The session's time, set with each commit. */
  platformTimeValues(sessionSeconds: number): PlatformValue[];
  /** The student typed or answered. */
  platformWorked(): void;
  /** A commit's outcome (0: kept, else the platform's error code) and what follows it. */
  platformCommitResult(nowSeconds: number, code: number): 'retry' | 'tell' | 'quiet';
  /** The last values, before the session ends. */
  platformClosing(sessionSeconds: number): PlatformValue[];
  platformTexts(): { noPlatform: string; notCommitted: string };
  /** The record the other runs left: the JSON text of its entries, or null when none is kept. */
  readRecord(stored: string | null): Events;
  dialog(id: number): Dialog | null;
  mainWindowTexts(): { id: number; text: string }[];
  categories(): Category[];
  /** The text sizes a student can choose, in percent, normal first. */
  textSizes(): number[];
  /** PRINT in the open help window: the report file's whole text. */
  printHelp(): { file: string; text: string; events: Events };
  helpClosed(): void;
  takeEvents(): Events;
  mnemonicIndex(caption: string, taken: string): number;
  progressChoices(): ProgressChoices;
  progressButton(): { caption: string; description: string; events: Events };
  /** A compound's field rectangle: compound 0 to 3, line 0 (answer) or 1 (entry), column 0 to 3. */
  fieldRect(compound: number, line: number, column: number): number;
  /** The reactions display's message line. */
  REACTIONS_MESSAGE: number;

  NamingScreen: new () => NamingScreen;
  ReactionsScreen: new () => ReactionsScreen;
  Menu: new (dialog: number) => Menu;
  ProgressWindow: new (runKept: boolean) => ProgressWindow;

  HEAP8: Int8Array;

  IDOK: number;
  IDCANCEL: number;
  MAIN_WINDOW: number;
  BOOK_SELECTION: number;
  ACTIVITY_MENU: number;
  NAMING_MODE_MENU: number;
  NAMING_SCREEN: number;
  REACTIONS_SCREEN: number;
  PROGRESS_WINDOW: number;
  HELP_WINDOW: number;
  MAIN_CONTINUE: number;
  MAIN_HIGH_CONTRAST: number;
  MAIN_TEXT_SIZE: number;
  HELP_TEXT: number;
  HELP_PRINT: number;
  ACTIVITY_PROGRESS: number;
  BOOKS_COURSE: number;
  BOOKS_OPEN_COURSE: number;
  NAMING_SPARE_BOX: number;
  NAMING_ANSWER_BOX: number;
  NAMING_PROCESS_ANSWER: number;
  NAMING_GENERATE: number;
  NAMING_SHOW_WHY: number;
  NAMING_EXIT_PGM: number;
  NAMING_DISPLAY_ANSWERS: number;
  NAMING_TOTALLY_RANDOM: number;
  NAMING_WEAK_SPOTS_FIRST: number;
  NAMING_REASON: number;
  REACTIONS_GENERATE: number;
  REACTIONS_CHECK: number;
  REACTIONS_EXIT_PGM: number;
  REACTIONS_RANDOM_REACTANTS: number;
  REACTIONS_PERIODIC_TABLE: number;
  REACTIONS_WEAK_SPOTS_FIRST: number;
  REACTIONS_REASON: number;
  REACTIONS_ENTRY_BOX: number;
  PROGRESS_ACTIVITY: number;
  PROGRESS_PERIOD: number;
  PROGRESS_CHART: number;
  PROGRESS_TABLE: number;
  PROGRESS_NOTE: number;
  PROGRESS_PRINT: number;
  PROGRESS_EXPORT: number;
  /** What Export asks first: the name the export is handed in under. */
  STUDENT_NAME_CAPTION: string;
  STUDENT_NAME_QUESTION: string;
  PROGRESS_CLEAR: number;
  PROGRESS_VIEW: number;
}

/** The teachers' pages' core (valtoria_teacher.js): the student's, with the course maker's and
 * the class view's bindings. */
export interface ValtoriaTeacher extends Valtoria {
  /** The class view's headings, standings, export's name and the largest file it reads. */
  classWords(): { itemHeadings: string[]; studentHeadings: string[]; standings: string[];
    exportName: string; maxExportBytes: number };
  /** The course file's categories, in their order. */
  courseCategories(): CourseCategory[];
  catalogue(): CatalogueRow[];
  /** The course file of the title and rows, and the reader's message when it does not read. */
  makeCourse(title: string, rows: CourseRowInput[]): { text: string; fault: string | null };
  /** What the reader says of the row added after the rows, or null; the rest is not checked. */
  addedRowFault(rows: CourseRowInput[], row: CourseRowInput): string | null;
  /** The compounds the row takes part in within the course of the text; null for no course. */
  rowCompounds(text: string, row: CourseRowInput):
    { name: string; formula: string; runs: Run[] }[] | null;
  /** An ion as chemists write it (an acid's formula with a charge of 0). */
  ionRuns(formula: string, charge: number): Run[];
  /** An ion's charge as it is read out: "1+", "2-"; empty for an acid. */
  chargeText(charge: number): string;
  ClassModel: new () => ClassModel;
}

/** Loads the WebAssembly and gives the core. */
/** Emscripten's module options: the page hands over the WebAssembly it fetched itself. */
export interface CoreOptions {
  instantiateWasm?(imports: WebAssembly.Imports,
    done: (instance: WebAssembly.Instance, module: WebAssembly.Module) => void): object;
}
export default function createValtoria(options?: CoreOptions): Promise<Valtoria>;
