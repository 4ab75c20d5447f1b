#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

#include "FilaBrowseServicio.h"
#include "FiltroBrowseServicios.h"

class clsDB;
class clsFTS;
class clsSQLSyntaxEngine;

// The query of the service order browser: every value the user typed or
// picked is bound, and the customer and patient texts are found literally
// ("%" and "_" are letters there). A customer text is answered by a ranked
// full-text search over the customers where the database has one set up,
// else by LIKE over the customer's code and name.
class ConsultaBrowseServicios {
 public:
  QString sql;  // the whole statement, with its limit
  QVariantList parametros;
  bool porRango = false;  // ordered by the full-text rank

  // The filters' query. fts may be null (no full-text search).
  static ConsultaBrowseServicios PorFiltro(const clsSQLSyntaxEngine& s, const FiltroBrowseServicios& f,
                                           clsFTS* fts);
  // One order by its number, whatever its marks or validity.
  static ConsultaBrowseServicios PorOrden(const clsSQLSyntaxEngine& s, qint32 idOrden);

  // Runs the query on c, handing the rows on in batches: the first batch of
  // `lote` rows as soon as it is read, so the first screen does not wait
  // for the rest. Orders listed newest first are read page by page after
  // the last order read (a page is a short statement on either engine);
  // a ranked list is one statement. entregar returns false to stop
  // reading. False when a statement failed (error holds the server's
  // text).
  bool Leer(QSqlDatabase c, int lote, const std::function<bool(std::vector<FilaBrowseServicio>&&)>& entregar,
            QString* error = nullptr) const;
  // One order's row through db; false when it is not there.
  static bool LeerOrden(clsDB& db, qint32 idOrden, FilaBrowseServicio& fila);

  // A user's filter text as it is used: trimmed and in upper case.
  static QString Normalizar(const QString& texto) { return texto.trimmed().toUpper(); }
  // The row limit typed: a number above 0, else no limit (0).
  static qint32 Limite(const QString& texto);

 private:
  static QString seleccion(const clsSQLSyntaxEngine& s, const QString& masJoins);
  bool leerUna(QSqlDatabase c, const QString& sentencia, const QVariantList& valores, int lote,
               const std::function<bool(std::vector<FilaBrowseServicio>&&)>& entregar, QString* error,
               int& leidas, qint32& ultima, bool& seguir) const;

  // For reading page by page: the statement without order and limit.
  QString base_;
  qint32 limite_ = 0;
  bool paginar_ = false;
  std::shared_ptr<const clsSQLSyntaxEngine> s_;  // a copy: the reading thread may outlive the window
};
