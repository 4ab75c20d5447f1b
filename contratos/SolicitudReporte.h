#pragma once
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "numeros/Monto.h"

// The values a report run takes, each by name and of one kind. Callers hand
// a report typed values, never SQL: the data builder of the report declares
// the names and kinds it takes (DeclaracionParametros) and the run refuses
// anything else before a query is composed. Names compare without regard to
// case.
class ParametrosReporte {
 public:
  enum class Tipo {
    Entero,            // an id or a number
    Codigo,            // a record's code (customer, item, inventory...)
    Fecha,             // a date or a moment
    Importe,           // an amount (Monto)
    Indicador,         // a yes/no flag
    ListaEnteros,      // several ids
    TextoMostrado,     // a text for captions and headers, never for a query
    ColumnaConstante,  // a constant column of the data: alias -> value
  };

  void Entero(const QString& nombre, qint64 valor) { Poner(nombre, Tipo::Entero, valor); }
  void Codigo(const QString& nombre, const QString& valor) { Poner(nombre, Tipo::Codigo, valor); }
  void Fecha(const QString& nombre, const QDateTime& valor) { Poner(nombre, Tipo::Fecha, valor); }
  void Importe(const QString& nombre, Monto valor) {
    Poner(nombre, Tipo::Importe, QVariant::fromValue(valor.diezmilesimas()));
  }
  void Indicador(const QString& nombre, bool valor) { Poner(nombre, Tipo::Indicador, valor); }
  void ListaEnteros(const QString& nombre, const QList<qint64>& valores) {
    QVariantList l;
    for (qint64 v : valores) l.append(v);
    Poner(nombre, Tipo::ListaEnteros, l);
  }
  void TextoMostrado(const QString& nombre, const QString& valor) { Poner(nombre, Tipo::TextoMostrado, valor); }
  void ColumnaConstante(const QString& alias, const QVariant& valor) { Poner(alias, Tipo::ColumnaConstante, valor); }

  bool Vacio() const { return valores_.isEmpty(); }
  bool Tiene(const QString& nombre) const { return valores_.contains(nombre.toLower()); }
  // The names as the caller wrote them, in order of the lower-case names.
  QStringList Nombres() const {
    QStringList r;
    for (const auto& v : valores_) r.append(v.nombre);
    return r;
  }
  Tipo TipoDe(const QString& nombre) const { return valores_.value(nombre.toLower()).tipo; }

  qint64 LeerEntero(const QString& nombre, qint64 porOmision = 0) const {
    auto it = valores_.constFind(nombre.toLower());
    return it == valores_.cend() || it->tipo != Tipo::Entero ? porOmision : it->valor.toLongLong();
  }
  QString LeerCodigo(const QString& nombre) const { return Leer(nombre, Tipo::Codigo).toString(); }
  QDateTime LeerFecha(const QString& nombre) const { return Leer(nombre, Tipo::Fecha).toDateTime(); }
  Monto LeerImporte(const QString& nombre) const {
    return Monto::desdeDiezmilesimas(Leer(nombre, Tipo::Importe).toLongLong());
  }
  bool LeerIndicador(const QString& nombre, bool porOmision = false) const {
    auto it = valores_.constFind(nombre.toLower());
    return it == valores_.cend() || it->tipo != Tipo::Indicador ? porOmision : it->valor.toBool();
  }
  QList<qint64> LeerListaEnteros(const QString& nombre) const {
    QList<qint64> r;
    for (const QVariant& v : Leer(nombre, Tipo::ListaEnteros).toList()) r.append(v.toLongLong());
    return r;
  }
  QString LeerTextoMostrado(const QString& nombre) const { return Leer(nombre, Tipo::TextoMostrado).toString(); }
  // Every constant column, alias -> value.
  QList<QPair<QString, QVariant>> ColumnasConstantes() const {
    QList<QPair<QString, QVariant>> r;
    for (const auto& v : valores_)
      if (v.tipo == Tipo::ColumnaConstante) r.append({v.nombre, v.valor});
    return r;
  }

 private:
  struct Valor {
    QString nombre;
    Tipo tipo = Tipo::Entero;
    QVariant valor;
  };
  void Poner(const QString& nombre, Tipo tipo, const QVariant& valor) {
    valores_.insert(nombre.toLower(), Valor{nombre, tipo, valor});
  }
  QVariant Leer(const QString& nombre, Tipo tipo) const {
    auto it = valores_.constFind(nombre.toLower());
    return it == valores_.cend() || it->tipo != tipo ? QVariant() : it->valor;
  }
  QMap<QString, Valor> valores_;
};

// What one report's data builder takes: each name with its kind. Admite
// tells why a set of values is refused (a name not declared, a value of
// another kind, a code that is not one); empty motivo when it is taken.
class DeclaracionParametros {
 public:
  DeclaracionParametros& Toma(const QString& nombre, ParametrosReporte::Tipo tipo) {
    tipos_.insert(nombre.toLower(), tipo);
    return *this;
  }
  bool Declara(const QString& nombre) const { return tipos_.contains(nombre.toLower()); }
  // A constant column is taken under any alias that is a plain name.
  DeclaracionParametros& TomaColumnasConstantes() {
    columnasConstantes_ = true;
    return *this;
  }
  bool Admite(const ParametrosReporte& p, QString& motivo) const;

 private:
  QMap<QString, ParametrosReporte::Tipo> tipos_;
  bool columnasConstantes_ = false;
};
