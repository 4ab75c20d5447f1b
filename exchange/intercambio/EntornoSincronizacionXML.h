#pragma once
#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include "actualizacion/VersionPrograma.h"
#include "numeros/Monto.h"

class SincronizacionXML;

// What the answer processor needs from the program around it: the session's
// user, the running version, the offline package, the point's capabilities
// and the application of an answer's initial data. The exchange client and
// the web administration's loader each hand one over; members they do not
// fill answer that the service is not there (nothing unpacked, nothing
// applied).
class EntornoSincronizacionXML {
 public:
  virtual ~EntornoSincronizacionXML() = default;

  // The id of the session's user (recorded as who opened a package).
  virtual QString UsuarioSesion() const { return {}; }
  // The running program's version, against which an offered one is newer.
  virtual VersionPrograma VersionEnEjecucion() const { return {}; }
  // Lets the user choose an offline package and unpacks the file named
  // `nombreContenido` from it into `contenido`; false when nothing was
  // unpacked (the package reader has told the user why).
  virtual bool DesempaquetarRespuesta(const QString& nombreContenido, QByteArray& contenido) {
    (void)nombreContenido;
    (void)contenido;
    return false;
  }
  // Reads the capabilities of the point's company and branch; false when
  // its row was not read.
  virtual bool RefrescarCapacidades(const QString& compania, const QString& sede) {
    (void)compania;
    (void)sede;
    return false;
  }
  // The point's PtoVelmoraSoloListaDePreciosVWEB as the last refresh of the
  // capabilities read it (false before one).
  virtual bool SoloListaDePreciosVWEB() const { return false; }
  // The default rate of tax class 0, a fraction (0.16 for 16 %).
  virtual Monto AlicuotaPredeterminada() const { return {}; }
  // Applies the answer's initial data (its `predata` list) with or without
  // the maintenance statements; `cantidad` gets the number of its elements.
  virtual bool PrecargarDatosIniciales(SincronizacionXML& respuesta, bool mantenimiento, qint32& cantidad,
                                       bool borrarPrecios) {
    (void)respuesta;
    (void)mantenimiento;
    (void)borrarPrecios;
    cantidad = 0;
    return false;
  }
  // Applies one record element of the answer (an alias pair or a row of a
  // table the service may send) as the initial data applies its own;
  // false when it was not written.
  virtual bool AplicarRegistro(SincronizacionXML& respuesta, pugi::xml_node registro, bool borrarPrecios) {
    (void)respuesta;
    (void)registro;
    (void)borrarPrecios;
    return false;
  }
};
