#pragma once
#include <QDate>
#include <QSet>
#include <QString>
#include <QVariantList>

#include "intercambio/OpcionesRegistro.h"

class clsDB;
class IClientePredata;
class ISolicitudPredata;

// The point's activity of one day as predata records of one request
// ("SubirPredataDiario"): the sales validated and annulled that day, the
// purchases created, the goods entries, exits, transfers and adjustments
// carried out and the record changes of that day, each with the master rows
// it refers to; record names are the table names followed by "Pto". Also
// the item information block every exchange that reports an item uses.
//
// Every query takes the exchange client's company, branch and inventory
// (never the session's), with each value bound. Each operation returns
// true when every query ran and every record was added, false at the first
// query that could not be opened.
class PredataActividadPunto {
 public:
  PredataActividadPunto(clsDB& db, IClientePredata& cliente, QString compania, QString sede, QString inventario);

  // Builds and posts the request of one day; nothing is posted when a
  // builder fails. The answer fills whether the service wants another day.
  bool SubirPredataDia(const QDate& dia, bool& HayMas, QDate& HayMasFecha);

  bool AgregarPredataEntradasSalidasDia(ISolicitudPredata& s, const QDate& dia);
  bool AgregarPredataAjustesDia(ISolicitudPredata& s, const QDate& dia);
  bool AgregarPredataTrasladosDia(ISolicitudPredata& s, const QDate& dia);
  bool AgregarPredataVentasDia(ISolicitudPredata& s, const QDate& dia, bool anulado);
  bool AgregarPredataComprasDia(ISolicitudPredata& s, const QDate& dia);
  bool AgregarPredataCambiosDia(ISolicitudPredata& s, const QDate& dia);
  // The predata of each movement line under the condition (a fixed SQL
  // text with "?" for each of `parametros`).
  bool AgregarPredataMovimientos(ISolicitudPredata& s, const QString& condicion, const QVariantList& parametros);
  bool AgregarPredataMovimiento(ISolicitudPredata& s, qint64 idMovimientoInventario);
  // The item's masters, units, stock rows and (unless `opcion` is
  // "existencias") barcodes and prices, then its components' blocks and its
  // composite rows. An item whose row the request already carries adds
  // nothing; a component that is, through any chain, a component of
  // itself is expanded once.
  bool AgregarInformacionItem(ISolicitudPredata& s, const QString& item, const QString& capa, const QString& opcion,
                              const QString& sufijo);

 private:
  // One record per row of the query under the predata node, yielding to the
  // user interface every 101 rows and once at the end.
  bool Registros(ISolicitudPredata& s, const QString& sql, const QVariantList& parametros, const QString& nombre,
                 const OpcionesRegistro& opciones = {});
  // The realised documents of one kind of the day and their movement lines
  // (the table, its key, its realised flag and its date column are fixed
  // names of this class).
  bool documentosDelDia(ISolicitudPredata& s, const QDate& dia, const QString& tabla, const QString& clave,
                        const QString& realizado, const QString& fecha);
  // The column between the start of the day and the start of the next.
  QString CondicionDia(const QString& campo, const QDate& dia) const;
  QString Verdadero() const;

  clsDB& db_;
  IClientePredata& cliente_;
  QString compania_;
  QString sede_;
  QString inventario_;
  // The items whose blocks are being built, against composites that hold
  // themselves.
  QSet<QString> enCurso_;
};
