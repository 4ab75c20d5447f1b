#pragma once
#include <QString>
#include <QStringList>

// One entry of a list whose entries the user marks (a branch, a point): its
// text, the codes it stands for and whether it is marked.
struct EntradaMarcable {
  QString texto;
  QStringList claves;
  bool marcada = false;
};
