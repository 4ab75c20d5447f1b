#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "asientos/typeDocumentoAsiento.h"
#include "asientos/typePreAsiento.h"
#include "asientos/typeTipoHecho.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

class clsDB;
class clsSentenciaPreparada;

// One pre-entry line being written: the source sets what it needs, calls
// Preparar and saves it once with Guardar into an entry of the period,
// which the first line saved creates with its own date. The writer checks
// no balance, amount or sign.
class clsPreAsientoDetalle {
 public:
  explicit clsPreAsientoDetalle(clsDB& db);

  bool Exacto = true;
  QString idCliente;
  QString idProveedor;
  QString idPersonal;
  QString idSede;
  // 0 debit, 1 credit.
  qint32 DireccionFlujo = 0;
  qint32 TipoFlujo = 0;
  QString ISLRRetenidoBancoConcepto;
  QString ISLRRetenidoSujetoConcepto;
  qint32 ISLRRetenidoSujetoPersoneria = 0;
  qint32 ISLRRetenidoSujetoDomicilio = 0;
  QString idDepartamento;
  QString idBanco;
  QString idCuentaBancaria;
  bool AsignarCuentaContable = false;
  QString DescripcionActor;

  QString Concepto() const { return concepto_; }
  void Concepto(const QString& c) { concepto_ = c; }

  // Takes the period, the event, the document, the amount (rounded to the
  // currency's decimals, half to even), the line date (the entry's date
  // when this line creates the entry), the line number and the description
  // (which becomes Concepto).
  void Preparar(const typePreAsiento& preAsiento, const typeTipoHecho& TipoHecho,
                const typeDocumentoAsiento& Documento, bool EsReverso, const ::Monto& Importe, const ::Monto& Descuento,
                const QDateTime& Fecha, qint32 NumeroSubAsiento, const QString& Descripcion,
                const QDateTime& FechaDocumento);
  void EstablecerIVARetenido(const Monto& m);
  void EstablecerISLRRetenido(const Monto& m);
  // A rate with the eight decimals of its column, kept as given.
  void EstablecerPorcentajeComisionBancaria(const TasaImpuesto& t);
  // The writer's two statements, kept by the database object; a caller
  // that stores many lines keeps them here so that they are looked up once.
  struct SentenciasGuardado {
    clsSentenciaPreparada* asiento = nullptr;
    clsSentenciaPreparada* linea = nullptr;
  };
  // Writes the line into entry NumeroAsiento of the period, creating the
  // entry row when missing. False, with the reason in Motivo(), when it was
  // not stored. AsientoExistente: the caller saw a line of the entry stored
  // in the same transaction, so the entry is not looked for. Sentencias
  // (of this line's database object) are filled on first use.
  bool Guardar(qint32 NumeroAsiento, bool AsientoExistente = false, SentenciasGuardado* Sentencias = nullptr);
  const QString& Motivo() const { return motivo_; }


 private:
  clsDB& db_;
  typePreAsiento periodo_;
  typeTipoHecho hecho_;
  typeDocumentoAsiento documento_;
  Monto monto_;
  Monto descuento_;
  bool esReverso_ = false;
  QDateTime fecha_;
  qint32 numeroSubAsiento_ = 0;
  QDateTime fechaDocumento_;
  QString concepto_;
  bool conIVARetenido_ = false;
  Monto ivaRetenido_;
  bool conISLRRetenido_ = false;
  Monto islrRetenido_;
  bool conComision_ = false;
  TasaImpuesto comision_;
  QString motivo_;
};
