#pragma once
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include "AlcanceCompania.h"
#include "PermisosCompania.h"

class clsDB;
class clsSQLSyntaxEngine;

// The company scope of the reports: which reports may be run for another
// company or branch, the condition on company, branch and inventory that
// every company-limited query adds, the loading of a chosen company's
// header, the fiscal header text and the e-mail columns of document reports.
class SeleccionCompaniaReporte {
 public:
  // What the launcher may offer for one report.
  struct OpcionesSeleccion {
    bool ElegirCompania = false;
    bool TodasCompanias = false;
    bool ElegirSede = false;
    bool TodasSedes = false;
    bool Siempre = true;
    bool operator==(const OpcionesSeleccion&) const = default;
  };

  // How the condition is put into the caller's statement. Aliases are plain
  // names of the caller's own (letters, digits, "_"); an empty company alias
  // leaves the columns unqualified, an empty branch or inventory alias
  // takes the company's.
  struct ArgumentosCondicion {
    bool AnteponerWhere = false;
    bool AgregarAnd = false;
    QString AliasCompania;
    QString AliasSede;
    QString AliasInventario;
    bool OmitirInventario = false;
  };

  // The condition with a "?" for each value, and the values to bind in order.
  struct Condicion {
    QString sql;
    QVariantList valores;
  };

  // Report 5: company and branch; 37, 38 and 62: company, branch and all
  // branches; nothing for the others. All companies is never offered. Each
  // choice also needs its right.
  static OpcionesSeleccion OpcionesSeleccionCompania(qint32 numeroReporte, const PermisosCompania& permisos);

  // The scope's condition with its values bound. An empty scope gives an
  // empty text, whatever the switches, so a builder opens its own WHERE.
  // A bad alias is a fault of the caller: std::invalid_argument.
  static Condicion CondicionCompaniaParam(const AlcanceCompania& alcance, const ArgumentosCondicion& argumentos);
  // The same condition with the values written as the dialect's literals.
  static QString CondicionCompania(const AlcanceCompania& alcance, const clsSQLSyntaxEngine& sql,
                                   const ArgumentosCondicion& argumentos);

  // Makes the company (and, when given, its branch) the scope and loads its
  // header data. An empty company is every company: code, branch and
  // inventory become empty, the header stays. False, with the scope as it
  // was, when the query fails or finds no such company or branch. A name,
  // address or id that cannot be deciphered is left empty and logged.
  static bool CargarDatosCompania(AlcanceCompania& alcance, clsDB& db, const QString& compania,
                                  const QString& sede);

  // "RIF: ", "DOMICILIO FISCAL: " and "TELEFONOS: " lines of the scope's
  // company, each ending with a line break; empty when it has none of them.
  static QString TextoEncabezadoFiscalCompania(const AlcanceCompania& alcance);

  // The e-mail columns of a document report's select list. id,
  // numeroDocumento and tipoDocumento are expressions of the builder's own;
  // contenido and titulo are texts and become literals.
  static QString CamposEmailReporte(const clsSQLSyntaxEngine& sql, qint32 tipo, const QString& id,
                                    const QString& contenido, const QString& titulo,
                                    const QString& numeroDocumento = {}, const QString& tipoDocumento = {});
};
