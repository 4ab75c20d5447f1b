#pragma once
#include <QString>

// One entry of a political-division list: the text the list shows and the
// code it keeps.
struct EntradaDivision {
  QString texto;
  QString codigo;
};
