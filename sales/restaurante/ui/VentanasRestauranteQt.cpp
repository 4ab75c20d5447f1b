#include "restaurante/ui/VentanasRestauranteQt.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>

#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/FichaRegistro.h"
#include "texto/TablaCadenas.h"
#include "touch/ui/frmPos03.h"
#include "restaurante/ui/frmSeleccionarMesa.h"
#include "restaurante/ui/frmVistaComprobante.h"

namespace {

// Ends the wait for a window once the program hides it (a window only
// minimised stays awaited).
class FinAlOcultar : public QObject {
 public:
  explicit FinAlOcultar(QEventLoop& espera) : espera_(espera) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Hide && !e->spontaneous()) espera_.quit();
    return QObject::eventFilter(o, e);
  }

 private:
  QEventLoop& espera_;
};

}  // namespace

bool VentanasRestauranteQt::SeleccionarMesa(const std::vector<MesaLibre>& mesas, qint32& elegida) {
  elegida = -1;
  frmSeleccionarMesa f(mesas, QApplication::activeWindow());
  if (f.exec() != QDialog::Accepted) return false;
  elegida = f.Elegida();
  return elegida >= 0;
}

bool VentanasRestauranteQt::MostrarPuntoDeVentaTouch(const CuentaTouchRestaurant& c, QString& razon) {
  razon.clear();
  QPointer<FichaRegistro> f = FabricaFichas::Registrada(kFichaPosTouch)
                                  ? FabricaFichas::CrearFormFicha(kFichaPosTouch, 0)
                                  : nullptr;
  if (!f) return IVentanasRestaurante::MostrarPuntoDeVentaTouch(c, razon);
  if (!f->PermisoOK()) {
    razon = TablaCadenas::zelVuzazir().texto(10006);
    delete f.data();
    return false;
  }
  if (!f->LlenarCodigo()) {
    delete f.data();
    return false;
  }
  CuentaTouchRestaurant cuenta = c;
  if (cuenta.OcuparMesa && !cuenta.OcuparMesa(cuenta, razon)) {
    delete f.data();
    return false;
  }
  const char* tag = ZelC_ConfiguracionesVentana::kPropiedadTag;
  f->setProperty(tag, QStringLiteral("5_") + f->property(tag).toString());
  auto poner = [&](const char* nombre, const QVariant& v) {
    f->setProperty(nombre, v);
    FabricaFichas::PonerPropiedad(f, nombre, v);
  };
  poner("ModoRestaurant", cuenta.Modo);
  poner("CuentaRestaurant", cuenta.idVenta);
  poner("AmbienteCuenta", cuenta.Ambiente);
  poner("MeseroCuenta", cuenta.Mesero);
  poner("MesaCuenta", cuenta.Mesa);
  poner("ClienteCuenta", cuenta.Cliente);
  poner("CambioArticulo", cuenta.CambioArticulo);
  poner("PermisoGuardar", cuenta.Permiso481);
  poner("Permiso486", cuenta.Permiso486);
  poner("Permiso480", cuenta.Permiso480);
  poner("Permiso615", cuenta.Permiso615);
  // The touch sale window takes the account through its own member; the
  // properties above serve any other window registered under its card.
  if (auto* pos = qobject_cast<frmPos03*>(f.data())) PonerCuenta(*pos, cuenta);
  f->setAttribute(Qt::WA_DeleteOnClose);
  f->setWindowModality(Qt::ApplicationModal);
  QEventLoop espera;
  QObject::connect(f, &QObject::destroyed, &espera, &QEventLoop::quit);
  // The counter's close box only hides its window (as it does for the
  // till's hub); here the sale is over with it, and the window goes.
  FinAlOcultar fin(espera);
  if (cuenta.VentaDeMostrador()) f->installEventFilter(&fin);
  f->show();
  espera.exec();
  if (f) {
    f->removeEventFilter(&fin);
    delete f.data();
  }
  return true;
}

void VentanasRestauranteQt::PonerCuenta(frmPos03& pos, const CuentaTouchRestaurant& cuenta) {
  // A new sale at a cash counter (with or without its kitchen ticket) is no
  // account: the window sells there as it does anywhere, paid, returned or
  // held with its own buttons.
  if (cuenta.VentaDeMostrador())
    pos.AmbienteCuenta(cuenta.Ambiente);
  else
    pos.ModoRestaurant(cuenta.Modo, cuenta.Ambiente, cuenta.Mesero, cuenta.Mesa, cuenta.idVenta,
                       cuenta.CambioArticulo, cuenta.Cliente);
}

bool VentanasRestauranteQt::MostrarComprobante(const QString& titulo, const QStringList& lineas, QString&) {
  frmVistaComprobante f(titulo, lineas, QApplication::activeWindow());
  f.exec();
  return true;
}
