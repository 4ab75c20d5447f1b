#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include "CalculoMensualListado.h"
#include "IServicioReportes.h"
#include "ParametrosCalculoMensual.h"

class clsDB;

// The monthly commissions by item tag. A run takes the validated, not
// annulled sales of one month of a company, matches their lines to the
// rules of ecTablaComisionTag through the tags of their items, and stores
// one row per beneficiary and rule text in CalculosDeComisionesMensuales:
// the net amount of the lines less their discount as the base and that
// amount times the rule's factor as the commission, both summed exactly
// and rounded once, half to even, to the four decimals of money.
//
// A run replaces the rows of its month (company, kind, base, year and
// month) in one transaction, and only when the caller asked the user
// first; rows that another station stored meanwhile are never replaced
// without that answer, and the unique key of the table keeps two stations
// from storing the same row twice. Nothing here asks or shows anything.
class CalculoComisionesMensuales {
 public:
  // The only combination computed: customers on the sales amount of tagged
  // items.
  static constexpr qint16 kBeneficiarioCliente = 2;
  static constexpr qint16 kSobreMontoVentaItemsTag = 0;
  // The detailed commission listing.
  static constexpr qint16 kReporteListado = 27;

  enum class Resultado {
    Hecho,                    // rows stored
    SinMovimientos,           // no sale line matched (the month's old rows, when replaced, are gone)
    GeneradoPorOtraEstacion,  // rows of the month appeared after the user was asked: nothing changed
    Fallido,                  // a statement failed: nothing changed
  };

  explicit CalculoComisionesMensuales(clsDB& db) : db_(db) {}

  // The beneficiary position followed by the base position ("20").
  static QString CombinacionParametros(int beneficiario, int sobre);
  static bool CombinacionCalculada(int beneficiario, int sobre);
  // The month before the one of `hoy`, with its own year: December of the
  // year before in January.
  static void MesAnterior(const QDate& hoy, qint32& anno, qint32& mes);

  // Whether the month of p (company, kind, base, year, month) holds stored
  // rows; false when the query failed.
  bool HayCalculos(const ParametrosCalculoMensual& p, bool& hay);
  // The run. With `sobrescribir` the month's stored rows are replaced;
  // without it a month that holds rows is left alone. filas: rows stored.
  Resultado Generar(const ParametrosCalculoMensual& p, bool sobrescribir, qint32& filas);

  // The stored runs of every company for the kind and base, one entry per
  // company, run and concept, newest month first.
  bool ListarCalculos(qint16 tipoBeneficiario, qint16 sobre, QList<CalculoMensualListado>& lista);
  // Whether rows of the entry as listed are still stored.
  bool ExisteCalculo(const CalculoMensualListado& c, bool& existe);
  // Deletes the rows of the entry as listed; filas: how many went (0 when
  // somebody deleted or replaced them meanwhile).
  bool EliminarCalculo(const CalculoMensualListado& c, qint32& filas);

  // The detailed listing of an entry for a staff member (empty for all):
  // id1 the company, id2 the concept, id3 the staff member, id4 to id9 the
  // beneficiary kind, the base, the year, the month, who generated it and
  // when ("yyyy-MM-dd HH:mm:ss").
  static IServicioReportes::Solicitud SolicitudListado(const CalculoMensualListado& c, const QString& idPersonal,
                                                       const QString& titulo);

  // The reason of the last failure, for the window to tell.
  QString UltimoError() const { return error_; }

 private:
  clsDB& db_;
  QString error_;
};
