/*
 * Keeps in memory, by goods line number, how many serials a line needs and those entered so far,
 * without reading the database. Crear hands out the installed module's set or this base one.
 * AgregarRenglon opens a serial line, InsertarSerial fills it, and TotalSerialesIngresados reports
 * how far it is. When a goods line itself is removed, CorrerRenglones has to follow, because
 * QuitarRenglon leaves the later numbers as they were.
 */
#include "SerialesMercancia.h"

#include "RegistroServicios.h"
#include "mensajes/ServicioMensajes.h"

std::shared_ptr<SerialesMercancia> SerialesMercancia::Crear() {
  std::shared_ptr<SerialesMercancia> s = RegistroServicios::obtener<Fabrica>()->Crear();
  // A factory that returns null is answered with the base set, so callers need no null test.
  return s ? s : std::make_shared<SerialesMercancia>();
}

bool SerialesMercancia::AgregarRenglon(const QString& idItem, qint32 renglon, const QString& descripcion,
                                       qint32 cantidad, const QString& deposito, const QString& serial,
                                       bool esComponente) {
  // Lines count from 1. Zero units are accepted: the line then exists but takes no serial, neither
  // below nor in InsertarSerial.
  if (renglon < 1 || cantidad < 0) return false;
  Renglon r;
  r.idItem = idItem;
  r.Descripcion = descripcion;
  r.Cantidad = cantidad;
  r.idDeposito = deposito;
  r.EsComponente = esComponente;
  if (!serial.isEmpty() && cantidad > 0) {
    r.Seriales << serial;
    // CodigosCiclo runs beside Seriales by position, so a serial goes in together with an entry
    // for its cycle, empty at first.
    r.CodigosCiclo << QString();
  }
  renglones_.insert(renglon, r);
  return true;
}

void SerialesMercancia::QuitarRenglon(qint32 renglon) { renglones_.remove(renglon); }

void SerialesMercancia::CorrerRenglones(qint32 renglon) {
  QMap<qint32, Renglon> nuevos;
  for (auto it = renglones_.cbegin(); it != renglones_.cend(); ++it) {
    if (it.key() == renglon) continue;
    nuevos.insert(it.key() > renglon ? it.key() - 1 : it.key(), it.value());
  }
  renglones_ = std::move(nuevos);
}

bool SerialesMercancia::EditarCantidad(qint32 renglon, qint32 cantidad, const QString& deposito) {
  Renglon* r = renglonSerial(renglon);
  if (!r || cantidad < 0) return false;
  r->Cantidad = cantidad;
  r->idDeposito = deposito;
  while (r->Seriales.size() > cantidad) {
    r->Seriales.removeLast();
    r->CodigosCiclo.removeLast();
  }
  return true;
}

void SerialesMercancia::InsertarSerial(qint32 renglon, const QString& serial, const QString& deposito) {
  Renglon* r = renglonSerial(renglon);
  // A serial beyond the line's count is dropped without a word; a caller that must know compares
  // the figures of TotalSerialesIngresados before and after.
  if (!r || serial.isEmpty() || r->Seriales.size() >= r->Cantidad) return;
  r->Seriales << serial;
  r->CodigosCiclo << QString();
  r->idDeposito = deposito;
}

bool SerialesMercancia::TotalSerialesIngresados(qint32 renglon, qint32& total, qint32& ingresados) const {
  const Renglon* r = RenglonSerial(renglon);
  if (!r) return false;
  total = r->Cantidad;
  ingresados = static_cast<qint32>(r->Seriales.size());
  return true;
}

bool SerialesMercancia::LoopSerialesValidados(bool) {
  if (renglones_.isEmpty()) return true;
  ServicioMensajes::MsgBox(MensajeNoDisponible(), vb::OKOnly | vb::Exclamation, QString());
  return false;
}

bool SerialesMercancia::MostrarFormSeriales(bool avisarSiVacio, qint32, const QString&, bool) {
  if (renglones_.isEmpty()) {
    if (avisarSiVacio)
      ServicioMensajes::MsgBox(QStringLiteral("No hay artículos que requieran la introducción de seriales."),
                               vb::OKOnly | vb::Exclamation, QString());
    return false;
  }
  ServicioMensajes::MsgBox(MensajeNoDisponible(), vb::OKOnly | vb::Exclamation, QString());
  return false;
}

bool SerialesMercancia::RecuperarSerialTransporte(qint32, qint32, clsDB&, const QString&) { return false; }

void SerialesMercancia::LimpiarCodigoCiclo() {
  for (Renglon& r : renglones_)
    for (QString& c : r.CodigosCiclo) c.clear();
}

void SerialesMercancia::Limpiar() { renglones_.clear(); }

const SerialesMercancia::Renglon* SerialesMercancia::RenglonSerial(qint32 renglon) const {
  const auto it = renglones_.constFind(renglon);
  return it == renglones_.cend() ? nullptr : &it.value();
}

SerialesMercancia::Renglon* SerialesMercancia::renglonSerial(qint32 renglon) {
  const auto it = renglones_.find(renglon);
  return it == renglones_.end() ? nullptr : &it.value();
}
