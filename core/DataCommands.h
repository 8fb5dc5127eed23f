#pragma once
// Harness view of the data tables and texts:
//   table NAME ROW COLUMN   one cell, as the game reads it
//   text_key KEY            a text in the current language (the key when it has none)
//   strict on|off|clear     strict look-ups: record reads outside the tables
// and a "data_tables" section in the scene dump (loaded, strict mode and what it recorded).
void installDataCommands();
