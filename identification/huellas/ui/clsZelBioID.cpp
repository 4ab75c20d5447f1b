#include "huellas/ui/clsZelBioID.h"

#include <QApplication>

#include "clsDB.h"
#include "huellas/ILectorHuellas.h"
#include "huellas/ui/frmGuardar.h"
#include "huellas/ui/frmRevisar.h"
#include "mensajes/ServicioMensajes.h"

const QString clsZelBioID::kTitulo = QStringLiteral("Interfaz de Identificación Velmora");

clsZelBioID::clsZelBioID(CreadorLector crear, QObject* parent) : QObject(parent), crear_(std::move(crear)) {
  habilitados_[kDedos - 1] = true;
}

clsZelBioID::~clsZelBioID() { cerrarRevisar(); }

bool clsZelBioID::DatosTabla(const QString& NombreTabla, const QString& CampoClave, const QString& CampoDescripcion,
                             bool Encriptado, const QString& NombreCampoHuella) {
  auto t = AlmacenHuellas::TablaConocida(NombreTabla, CampoClave, CampoDescripcion, Encriptado, NombreCampoHuella);
  if (!t) return false;
  tabla_ = std::move(t);
  if (revisar_) revisar_->DatosTabla(tabla_);
  return true;
}

bool clsZelBioID::EstablecerConexion(clsDB& db, bool optimizarConexionRemota) {
  (void)optimizarConexionRemota;
  db_ = &db;
  return db.EstaAbierta();
}

void clsZelBioID::DatosCompania(const QString& nombreFiscal, const QString& producto) {
  compania_ = nombreFiscal;
  producto_ = producto;
}

bool clsZelBioID::HabilitarDedo(int Dedo, bool valor) {
  if (Dedo < 1 || Dedo > kDedos) return false;
  habilitados_[Dedo - 1] = valor;
  return true;
}

bool clsZelBioID::RequerirDedo(int Dedo, bool valor) {
  if (Dedo < 1 || Dedo > kDedos) return false;
  requeridos_[Dedo - 1] = habilitados_[Dedo - 1] && valor;
  return true;
}

void clsZelBioID::HabilitarTodosLosDedos() { habilitados_.fill(true); }

bool clsZelBioID::Enrolar(const QString& Modulo, QString& CodigoHuella) {
  std::unique_ptr<ILectorHuellas> lector = crear_ ? crear_() : nullptr;
  if (!db_ || !db_->EstaAbierta() || !lector) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo iniciar el módulo lector de huellas dactilares"),
                             vb::Exclamation, kTitulo);
    return false;
  }
  frmGuardar ventana(std::move(lector), *db_, QApplication::activeWindow());
  if (!ventana.TodoOK()) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo iniciar el módulo lector de huellas dactilares"),
                             vb::Exclamation, kTitulo);
    return false;
  }
  ventana.Modulo(Modulo);
  ventana.CargarDedosPermitidos(habilitados_);
  ventana.CargarDedosRequeridos(requeridos_);
  if (!ventana.HuellaID(CodigoHuella)) return false;
  ventana.exec();
  if (!ventana.SeAcepto()) return false;
  CodigoHuella = ventana.HuellaID();
  return true;
}

bool clsZelBioID::HabilitarLectura(const QString& Modulo) {
  if (!revisar_) {
    std::unique_ptr<ILectorHuellas> lector = crear_ ? crear_() : nullptr;
    if (!db_ || !lector) {
      listo_ = false;
      return false;
    }
    revisar_ = new frmRevisar(std::move(lector), *db_);
  }
  revisar_->Modulo(Modulo);
  revisar_->DatosTabla(tabla_);
  revisar_->SetClase(this);
  revisar_->HabilitarLectura();
  listo_ = revisar_->TodoOK();
  return listo_;
}

void clsZelBioID::DeshabilitarLectura() {
  cerrarRevisar();
  listo_ = false;
}

void clsZelBioID::cerrarRevisar() {
  if (!revisar_) return;
  revisar_->DeshabilitarLectura();
  revisar_->CerrarDrivers();
  revisar_->SetClase(nullptr);
  // Later, as this may run from a report the window itself raised.
  revisar_->deleteLater();
  revisar_.clear();
}

void clsZelBioID::AvisarHuellaEscaneada(const QString& CampoClave, const QString& Descripcion) {
  emit HuellaEscaneadaTabla(CampoClave, Descripcion);
}
void clsZelBioID::AvisarConexionLector(bool Conectado) { emit ConexionLector(Conectado); }
void clsZelBioID::AvisarSensorHuella(bool DedoPisado) { emit SensorHuella(DedoPisado); }
void clsZelBioID::AvisarCalidadLectura(bool CalidadBuena) { emit CalidadLectura(CalidadBuena); }
