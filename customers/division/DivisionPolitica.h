#pragma once
#include <QList>
#include <QString>

#include "division/EntradaDivision.h"

class clsDB;
class clsSQLSyntaxEngine;

// The five levels of the country's political division (country, state,
// municipality, parish, community), read only: each level listed for the
// codes of the levels above it, principal rows first, with the text a user
// recognises (a seat or a postal zone in brackets after the name).
//
// A list is emptied before its query runs, so a failed query never leaves
// the entries of another parent behind.
class DivisionPolitica {
 public:
  explicit DivisionPolitica(clsDB& db) : db_(db) {}

  // The query of each level: the display text first, the code second. An
  // empty parent code compares with NULL, so it lists nothing.
  static QString ConsultaPaises();
  static QString ConsultaEstados(const clsSQLSyntaxEngine& s, const QString& pais);
  static QString ConsultaMunicipios(const clsSQLSyntaxEngine& s, const QString& pais, const QString& estado);
  static QString ConsultaParroquias(const clsSQLSyntaxEngine& s, const QString& pais, const QString& estado,
                                    const QString& municipio);
  static QString ConsultaComunidades(const clsSQLSyntaxEngine& s, const QString& pais, const QString& estado,
                                     const QString& municipio, const QString& parroquia);

  // The entries of each level; false when the query failed (the list is
  // then empty).
  bool Paises(QList<EntradaDivision>& entradas);
  bool Estados(const QString& pais, QList<EntradaDivision>& entradas);
  bool Municipios(const QString& pais, const QString& estado, QList<EntradaDivision>& entradas);
  bool Parroquias(const QString& pais, const QString& estado, const QString& municipio,
                  QList<EntradaDivision>& entradas);
  bool Comunidades(const QString& pais, const QString& estado, const QString& municipio, const QString& parroquia,
                   QList<EntradaDivision>& entradas);

 private:
  bool leer(const QString& sql, QList<EntradaDivision>& entradas);
  clsDB& db_;
};
