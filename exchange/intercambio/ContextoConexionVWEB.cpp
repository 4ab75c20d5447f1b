#include "intercambio/ContextoConexionVWEB.h"

#include <QCoreApplication>
#include <QVersionNumber>

#include "IImpuesto.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "arranque/LineaComandos.h"
#include "cambios/UsuarioActual.h"
#include "clsZelVuzazir.h"
#include "estacion/InstanciaDB.h"
#include "numeros/TasaImpuesto.h"

ContextoConexionVWEB ContextoConexionVWEB::DeLaSesion(clsDB& db) {
  ContextoConexionVWEB c;
  const typeDatosCompania d = Servicio<ServiciosCompania>()->DatosCompania();
  c.compania = d.idCompania;
  c.sede = d.idCompaniaSede;
  c.inventario = d.Inv;
  c.companiaActual = d.idCompania;
  c.instanciaDB = InstanciaDB::ObtenerInstanciaDB(db);
  const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
  c.major = static_cast<qint16>(v.majorVersion());
  c.minor = static_cast<qint16>(v.minorVersion());
  c.revision = static_cast<qint16>(v.microVersion());
  if (Aplicacion* a = AplicacionActual::get()) {
    if (IImpuesto* impuesto = a->clsImpuesto()) {
      // The default rate of class 0, as a fraction cut to money's four
      // decimals (rates of the tables have at most two).
      QString id, siglas, denominacion;
      TasaImpuesto alicuota, desglose;
      bool predeterminado = false;
      qint32 clase = -1;
      if (impuesto->ValoresImpuesto(id, siglas, alicuota, predeterminado, false, clase, desglose, denominacion))
        c.iva = Monto::desdeDiezmilesimas(alicuota.cienMillonesimas() / 10000);
    }
  }
  c.producto = clsZelVuzazir().NombreProducto();
  c.usuario = UsuarioActual::nombre();
  const LineaComandos& linea = LineaComandos::actual();
  if (linea.modoLote() == ModoLote::ReportarVentas || linea.modoLote() == ModoLote::ReportarVentas2)
    c.companiaLote = linea.parametroLote();
  return c;
}
