#include <QStringList>

#include "impresora/ControladorImpresoraFiscal.h"
#include "impresora/LectorVentaFiscal.h"
#include "impresora/TiposImpresoraFiscal.h"
#include "texto/FuncionesTexto.h"

bool ControladorImpresoraFiscal::EstablecerClienteSede(clsDB& db, const QString& idCliente, const QString& idSede,
                                                       QString* error) {
  Venta.Encabezado.idCliente = idCliente;
  Venta.Encabezado.idSede = idSede;
  return LectorVentaFiscal(db).LeerClienteSede(idCliente, idSede, Venta, error);
}

void ControladorImpresoraFiscal::VentasNotas(const QString& notas) {
  QString texto = notas;
  QStringList lineas;
  FuncionesTexto::JustificarTexto(texto, 20, lineas);
  Venta.Nota = lineas.size() > 1 ? lineas.at(1) : QString();
}

bool ControladorImpresoraFiscal::TotalesFormasDePago(clsDB& db, qint32 idVenta, TotalesPagoFiscal& t, QString* error) {
  return LectorVentaFiscal(db).TotalesFormasDePago(idVenta, t, error);
}

bool ControladorImpresoraFiscal::CargarDocumentoAfectado(clsDB& db, QString* error) {
  DocumentoAfectadoFiscal d;
  const bool ok = LectorVentaFiscal(db).CargarDocumentoAfectado(Venta.Encabezado.idVenta, d, error);
  // A refused invoice leaves the reset values too: nothing of it prints.
  if (!ok) d = DocumentoAfectadoFiscal();
  DAF_Numero = d.Numero;
  DAF_Prefijo = d.Prefijo;
  DAF_Fecha = d.Fecha;
  DAF_SerialIF = d.SerialIF;
  DAF_MontoTotal = d.MontoTotal;
  return ok;
}

QString ControladorImpresoraFiscal::TextoSerial(clsDB& db, const QString& serial, const QString& categoria) {
  return LectorVentaFiscal(db).TextoSerial(serial, categoria);
}

QString ControladorImpresoraFiscal::DescripcionCategoriaRenglon(clsDB& db, const QString& categoria) {
  return LectorVentaFiscal(db).DescripcionCategoriaRenglon(categoria);
}

std::optional<bool> ControladorImpresoraFiscal::PermiteDescuentoGlobal(qint32 tipo) {
  switch (tipo) {
    case TipoImpresoraFiscal::kEpson:
    case TipoImpresoraFiscal::kBMC:
    case TipoImpresoraFiscal::kBematech:
    case TipoImpresoraFiscal::kVMAX:
      return true;
    case TipoImpresoraFiscal::kNPF542:
      return false;
    default:
      return std::nullopt;
  }
}

std::optional<bool> ControladorImpresoraFiscal::PermiteDescuentoGlobal() const {
  return PermiteDescuentoGlobal(cfg_.Tipo);
}

void ControladorImpresoraFiscal::RegistrarRedondeoNoProcesado() {
  AgregarLogVentana(EsNotaDeCreditoPorAnulacion ? QStringLiteral("No se proceso redondeo (Anulación de Venta)\n")
                                                : QStringLiteral("No se procesó redondeo (varias alicuotas)\n"));
}
