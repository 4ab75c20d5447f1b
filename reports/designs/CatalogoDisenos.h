#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The built-in designs that travel beside the program: one .vrd file a
// design under its name in the folder "disenos", and its index
// "indice.tsv" (name, report numbers, group; one design a line). Each
// design of the index is registered in DisenosIntegrados and read from its
// file the first time a run asks for it; later runs share what was read.
class CatalogoDisenos {
 public:
  struct Entrada {
    QString nombre;
    QList<int> reportes;
    QString grupo;
  };

  // <program folder>/disenos
  static QString CarpetaPredeterminada();
  // The index of a folder; empty with the reason in error when it cannot be
  // read or a line is not "name<TAB>numbers<TAB>group".
  static QList<Entrada> LeerIndice(const QString& carpeta, QString& error);
  // Registers the designs of the folder's index (the default folder when
  // empty). Answers how many were registered; 0 with the reason in error
  // when the index cannot be read.
  static int Registrar(const QString& carpeta, QString& error);
  static QString RutaDiseno(const QString& carpeta, const QString& nombre);
};
