#include "restaurante/ui/VentanasRestauranteQt.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>

#include "diseno/ui/ZelC_ConfiguracionesVentana.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/FichaRegistro.h"
#include "texto/TablaCadenas.h"
#include "touch/ui/frmPos03.h"
#include "restaurante/ui/frmSeleccionarMesa.h"
#include "restaurante/ui/frmVistaComprobante.h"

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
  const char* tag = ZelC_ConfiguracionesVentana::kPropiedadTag;
  f->setProperty(tag, QStringLiteral("5_") + f->property(tag).toString());
  auto poner = [&](const char* nombre, const QVariant& v) {
    f->setProperty(nombre, v);
    FabricaFichas::PonerPropiedad(f, nombre, v);
  };
  poner("ModoRestaurant", c.Modo);
  poner("CuentaRestaurant", c.idVenta);
  poner("AmbienteCuenta", c.Ambiente);
  poner("MeseroCuenta", c.Mesero);
  poner("MesaCuenta", c.Mesa);
  poner("ClienteCuenta", c.Cliente);
  poner("CambioArticulo", c.CambioArticulo);
  poner("PermisoGuardar", c.Permiso481);
  poner("Permiso486", c.Permiso486);
  poner("Permiso480", c.Permiso480);
  poner("Permiso615", c.Permiso615);
  // The touch sale window takes the account through its own member; the
  // properties above serve any other window registered under its card.
  if (auto* pos = qobject_cast<frmPos03*>(f.data()))
    pos->ModoRestaurant(c.Modo, c.Ambiente, c.Mesero, c.Mesa, c.idVenta, c.CambioArticulo, c.Cliente);
  f->setAttribute(Qt::WA_DeleteOnClose);
  f->setWindowModality(Qt::ApplicationModal);
  QEventLoop espera;
  QObject::connect(f, &QObject::destroyed, &espera, &QEventLoop::quit);
  f->show();
  espera.exec();
  return true;
}

bool VentanasRestauranteQt::MostrarComprobante(const QString& titulo, const QStringList& lineas, QString&) {
  frmVistaComprobante f(titulo, lineas, QApplication::activeWindow());
  f.exec();
  return true;
}
