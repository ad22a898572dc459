#pragma once
// The news templates of a database ("news.txt"), read into db_newsTemplates
// from the folder g_useMirror chooses; false only when the file does not
// open.
//
// Until the template reader is written this reads nothing and reports
// success.

bool readNewsFile();
