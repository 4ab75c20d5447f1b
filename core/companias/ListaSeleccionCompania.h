#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "typeDatosCompania.h"

class clsDB;

// The entries the company selection offers: one per branch of every active
// company with a name, restricted to the user's branches when the user has
// rows in CompaniasUsuarios, branches of the web exchange first. It also
// keeps which entry is highlighted. The selection window presents it; a run
// without a window uses it as it stands.
class ListaSeleccionCompania {
 public:
  // Fills the entries for the user (the session user's code). Empty filters
  // filter nothing. A query that cannot be read (the database object
  // reports it) leaves the list empty and still counts as filled; false
  // only when there is no open database to read.
  bool Llenar(clsDB& db, const QString& usuario, const QString& filtroCompania = {},
              const QString& filtroInventario = {});

  // The text of the query Llenar opens (restringido: the user has rows in
  // CompaniasUsuarios).
  static QString ConsultaEntradas(clsDB& db, const QString& usuario, const QString& filtroCompania,
                                  const QString& filtroInventario, bool restringido);

  qint32 NumeroCompanias() const { return static_cast<qint32>(entradas_.size()); }
  bool RestriccionCompaniaActivada() const { return restriccion_; }
  const QList<typeDatosCompania>& Entradas() const { return entradas_; }
  // The line of each entry: the registered name, and " (" branch name ")"
  // when the branch has a name.
  QStringList Lineas() const;
  static QString Linea(const typeDatosCompania& d);

  // Highlights the first entry whose company and branch codes equal the
  // given ones without regard to case; nothing changes when none does.
  bool FijarCompania(const QString& codigo, const QString& sede);
  // -1 when nothing is highlighted.
  int Seleccion() const { return seleccion_; }
  void Seleccionar(int indice);
  // A copy of the highlighted entry; an empty record when there is none.
  typeDatosCompania CompaniaSeleccionada() const;

 private:
  QList<typeDatosCompania> entradas_;
  bool restriccion_ = false;
  int seleccion_ = -1;
};
