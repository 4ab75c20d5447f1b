#pragma once
#include <QDate>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;

// The income-tax withholding tables as the calculator and the payments
// read them: the concepts (TablaRetenciones) with their rates by kind and
// domicile of the payee (TablaRetencionesDetalle), and the tax unit of the
// legal values (TablaValoresLey, class "UT").
class TablasRetencionISLR {
 public:
  enum class Lectura { Encontrado, NoEncontrado, Error };

  struct UnidadTributaria {
    Monto valor;
    QString descripcion;
    QDate vigencia;
  };

  // One concept's row for a kind and domicile of the payee.
  struct Concepto {
    QString codigo;
    QString idPais;
    QString descripcion;
    TasaImpuesto porcentajeBase = TasaImpuesto::desdeCienMillonesimas(TasaImpuesto::kEscala);
    TasaImpuesto porcentajeRetencion;
    qint32 codigoXML = 0;
    qint32 tipoXML = 0;
  };

  explicit TablasRetencionISLR(clsDB& db) : db_(db) {}

  // The Venezuelan tax unit in force on that day: the newest row not
  // dated after it.
  Lectura LeerUnidadTributaria(const QDate& dia, UnidadTributaria& ut);

  // The active concepts of a country for that kind and domicile, ordered
  // by their declaration code; a search text keeps the descriptions that
  // contain it (taken literally). No value when the query failed.
  std::optional<QVector<Concepto>> Conceptos(const QString& idPais, qint32 persona, qint32 domicilio,
                                             const QString& buscar = {});

  // One concept for that kind and domicile. With a country, only an active
  // concept of that country is found: a concept retired or of another
  // country is not offered again.
  Lectura LeerConcepto(const QString& codigo, qint32 persona, qint32 domicilio, Concepto& c,
                       const std::optional<QString>& soloActivoDePais = std::nullopt);

 private:
  clsDB& db_;
};
