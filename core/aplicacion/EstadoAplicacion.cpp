/*
 * Holds one set of start-up values for the whole process behind static getters and setters. They
 * all reach the same object through estado(). The getters hand out copies, so a string read
 * earlier does not follow a later change.
 */
#include "aplicacion/EstadoAplicacion.h"

namespace {
struct Estado {
  QString lineaComandos;
  ModoLote modoLote = ModoLote::Ninguno;
  QString parametroLote;
  bool modoColaFiscal = false;
  bool modoShell = false;
  bool apagarAlSalir = false;
  QString archivoActualizacionDB;
};

// Built on first use, so it is ready even when another file's static initialiser asks for it.
Estado& estado() {
  static Estado e;
  return e;
}
}  // namespace

QString EstadoAplicacion::lineaComandos() { return estado().lineaComandos; }
void EstadoAplicacion::establecerLineaComandos(const QString& v) { estado().lineaComandos = v; }
ModoLote EstadoAplicacion::modoLote() { return estado().modoLote; }
void EstadoAplicacion::establecerModoLote(ModoLote v) { estado().modoLote = v; }
QString EstadoAplicacion::parametroLote() { return estado().parametroLote; }
void EstadoAplicacion::establecerParametroLote(const QString& v) { estado().parametroLote = v; }
bool EstadoAplicacion::modoColaFiscal() { return estado().modoColaFiscal; }
void EstadoAplicacion::establecerModoColaFiscal(bool v) { estado().modoColaFiscal = v; }
bool EstadoAplicacion::modoShell() { return estado().modoShell; }
void EstadoAplicacion::establecerModoShell(bool v) { estado().modoShell = v; }
bool EstadoAplicacion::apagarAlSalir() { return estado().apagarAlSalir; }
void EstadoAplicacion::establecerApagarAlSalir(bool v) { estado().apagarAlSalir = v; }
QString EstadoAplicacion::archivoActualizacionDB() { return estado().archivoActualizacionDB; }
// Refers to the stored string itself: what a callee writes through it is what
// archivoActualizacionDB() returns next.
QString& EstadoAplicacion::archivoActualizacionDBMutable() { return estado().archivoActualizacionDB; }

// Takes each default from the initialisers in Estado.
void EstadoAplicacion::reiniciar() { estado() = Estado{}; }
