#pragma once
#include <QDateTime>
#include <QString>

class ConsultaListadoReporte;
class clsDB;
class clsZelReportes;

// The serial cost differential of report 53, "Diferencial de Costos por
// Seriales": every serial-numbered unit that left stock in a period (by a
// goods exit or a sale, on valid lines of serialised items with a known
// serial cycle), paired with the latest entry of the same serial in the
// same cycle that is not after the exit (a goods entry or a customer's
// return), written to RptTemporal_SerialesCategorias under one run's id
// when the entry has a cost and it differs from the exit's. The categories
// of both documents, their codes ("Sal: " and the id for a goods exit) and
// document texts (a goods entry's Documento, the printed number of a
// sale's invoice) go with each pair.
//
// The pairs are found and written by one statement in one transaction:
// a fill that fails leaves no row of its run.
class DiferencialCostosSeriales {
 public:
  // A new run id of the report service object (its rows go when the object
  // ends) and the pairs of the whole days from desde to hasta under it.
  // filtro becomes the period's description and a line break. Empty when
  // no id could be had or the fill failed (the database object has shown
  // why): the report must not print an empty list as if no unit differed.
  static QString LlenarDiferencialCostosSeriales(clsZelReportes& reportes, const QDateTime& desde,
                                                 const QDateTime& hasta, const QString& descriptorPeriodo,
                                                 QString& filtro);

  // The pairs of the period [inicio, fin) under an id already registered
  // by its owner. False, with no row written, when the statement failed.
  static bool Llenar(clsDB& db, const QString& idInstancia, const QDateTime& inicio, const QDateTime& fin);

  // The report's rows of a run with their items: same categories first,
  // then by item and serial.
  static void ConsultaReporte(const QString& idInstancia, ConsultaListadoReporte& q);
};
