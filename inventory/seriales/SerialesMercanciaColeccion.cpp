#include "seriales/SerialesMercanciaColeccion.h"

#include "seriales/clsRenglonSeriales.h"

SerialesMercanciaColeccion::SerialesMercanciaColeccion() : coleccion_(std::make_unique<clsRenglonSeriales>()) {
  coleccion_->OrigenFormulario(OrigenFormulario());
}

SerialesMercanciaColeccion::~SerialesMercanciaColeccion() = default;

std::shared_ptr<SerialesMercancia> SerialesMercanciaColeccion::Fabrica::Crear() const {
  return std::make_shared<SerialesMercanciaColeccion>();
}

std::shared_ptr<SerialesMercancia> SerialesMercanciaColeccion::Nuevo() const {
  auto s = std::make_shared<SerialesMercanciaColeccion>();
  s->SetOrigenFormulario(OrigenFormulario());
  return s;
}

void SerialesMercanciaColeccion::reflejar(qint32 renglon) {
  Renglon* r = renglonSerial(renglon);
  if (!r) return;
  r->Seriales.clear();
  r->Alternos.clear();
  const qint32 i = coleccion_->UbicarRenglon(renglon);
  if (i > 0) {
    const typeRenglonSeriales& e = coleccion_->Renglon(i);
    for (qint32 k = 1; k <= e.CantidadSeriales() && r->Seriales.size() < r->Cantidad; ++k) {
      const typeSerial& s = e.Slot(k);
      if (s.Serial.isEmpty()) continue;
      r->Seriales << s.Serial;
      r->Alternos << s.Alternos.mid(0, s.NumeroAlternos);
    }
  }
  while (r->CodigosCiclo.size() < r->Seriales.size()) r->CodigosCiclo << QString();
  while (r->CodigosCiclo.size() > r->Seriales.size()) r->CodigosCiclo.removeLast();
}

void SerialesMercanciaColeccion::reflejarTodos() {
  for (const qint32 r : RenglonesConSeriales()) reflejar(r);
}

bool SerialesMercanciaColeccion::AgregarRenglon(const QString& idItem, qint32 renglon, const QString& descripcion,
                                                qint32 cantidad, const QString& deposito, const QString& serial,
                                                bool esComponente) {
  if (!SerialesMercancia::AgregarRenglon(idItem, renglon, descripcion, cantidad, deposito, QString(), esComponente))
    return false;
  // A line given again replaces its entries.
  coleccion_->QuitarRenglon(renglon);
  coleccion_->AgregarRenglon(idItem, renglon, descripcion, cantidad, deposito, QString(), esComponente);
  if (!serial.isEmpty() && cantidad > 0) {
    // The serial read with the item is checked as the window checks one
    // typed; without a window it is kept as read.
    QString texto = serial;
    const qint32 i = coleccion_->UbicarRenglon(renglon);
    if (!coleccion_->Ventana() || !coleccion_->MostrarFormSeriales(false, i, texto, false))
      coleccion_->InsertarSerial(renglon, serial, deposito);
  }
  reflejar(renglon);
  return true;
}

void SerialesMercanciaColeccion::QuitarRenglon(qint32 renglon) {
  SerialesMercancia::QuitarRenglon(renglon);
  coleccion_->QuitarRenglon(renglon);
}

void SerialesMercanciaColeccion::CorrerRenglones(qint32 renglon) {
  const QList<qint32> antes = RenglonesConSeriales();
  SerialesMercancia::CorrerRenglones(renglon);
  coleccion_->QuitarRenglon(renglon);
  for (const qint32 r : antes)
    if (r > renglon) coleccion_->CambiarRenglonItem(r, r - 1);
}

bool SerialesMercanciaColeccion::EditarCantidad(qint32 renglon, qint32 cantidad, const QString& deposito) {
  if (!SerialesMercancia::EditarCantidad(renglon, cantidad, deposito)) return false;
  coleccion_->EditarRenglon(renglon, cantidad, deposito, QString(), false, QString());
  reflejar(renglon);
  return true;
}

void SerialesMercanciaColeccion::InsertarSerial(qint32 renglon, const QString& serial, const QString& deposito) {
  const Renglon* r = RenglonSerial(renglon);
  if (!r || serial.isEmpty() || r->Seriales.size() >= r->Cantidad) return;
  SerialesMercancia::InsertarSerial(renglon, serial, deposito);
  coleccion_->InsertarSerial(renglon, serial, deposito);
  reflejar(renglon);
}

bool SerialesMercanciaColeccion::LoopSerialesValidados(bool noCorregirSerialesErroneos) {
  if (NumeroRenglones() == 0) return true;
  const bool ok = coleccion_->LoopSerialesValidados(noCorregirSerialesErroneos);
  reflejarTodos();
  return ok;
}

bool SerialesMercanciaColeccion::MostrarFormSeriales(bool avisarSiVacio, qint32 renglon, const QString& serial,
                                                     bool soloVerificar) {
  QString texto = serial;
  const qint32 i = renglon > 0 && !serial.isEmpty() ? coleccion_->UbicarRenglon(renglon) : 0;
  const bool ok = coleccion_->MostrarFormSeriales(avisarSiVacio, i, texto, soloVerificar);
  reflejarTodos();
  return ok;
}

void SerialesMercanciaColeccion::SoloLectura(bool v) { coleccion_->SoloLectura(v); }

bool SerialesMercanciaColeccion::RecuperarSerialTransporte(qint32 renglon, qint32 idMovimientoInventario, clsDB& db,
                                                           const QString& deposito) {
  const bool ok = coleccion_->RecuperarSerialTransporte(renglon, idMovimientoInventario, db, deposito);
  reflejar(renglon);
  return ok;
}

void SerialesMercanciaColeccion::LimpiarCodigoCiclo() {
  SerialesMercancia::LimpiarCodigoCiclo();
  coleccion_->LimpiarCodigoCiclo();
}

void SerialesMercanciaColeccion::SetOrigenFormulario(qint32 origen) {
  SerialesMercancia::SetOrigenFormulario(origen);
  coleccion_->OrigenFormulario(origen);
}

void SerialesMercanciaColeccion::Limpiar() {
  SerialesMercancia::Limpiar();
  coleccion_->Limpiar();
}
