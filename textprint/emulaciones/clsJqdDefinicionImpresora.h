#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

#include "emulaciones/FuncionImpresion.h"
#include "emulaciones/TablaEmulaciones.h"

// The twelve printer emulations of a text printer: four built in (1 "Epson
// ESC/P", 2 "Impresoras Etiquetadoras EPL", 3 "Epson ESC/POS", 4 "Star
// Micronics (Matriz de Punto)") and eight free ones for the user, as saved
// in the emulation file when one was saved. Emulation ids are 1 to 12,
// function ids 0 to 19 (FuncionImpresion).
//
// Every text printer holds its own; edits made in the editor take effect in
// memory at once and reach the file only through
// GuardarConfiguracionEmulacion.
class clsJqdDefinicionImpresora {
 public:
  // Index errors of the members that take an id (raised as ErrorVB).
  static constexpr int kErrorIndice = 9;
  static constexpr int kEmulaciones = TablaEmulaciones::kEmulaciones;
  static constexpr int kFunciones = DefinicionEmulacion::kFunciones;

  // The built-in and free emulations, then the saved file of the data
  // folder read over them (a missing, other-version or damaged file leaves
  // them as built, and is logged).
  clsJqdDefinicionImpresora();
  // The same, with the file at ruta instead.
  explicit clsJqdDefinicionImpresora(const QString& ruta);

  // The emulations as creation makes them, without any file.
  static TablaEmulaciones TablaIncorporada();
  // The file in the program's data folder.
  static QString RutaPorDefecto();

  // Stores the three values of an entry (raises kErrorIndice for ids out of
  // range and changes nothing).
  void InicializarFuncionImpresion(int IndiceEmulacion, int Indice, bool Swiche, const QByteArray& Activar,
                                   const QByteArray& Desactivar = QByteArray());
  // Look-up in the emulation in use: the switch-on bytes, or the switch-off
  // bytes of a pair; empty for the switch-off of a function that is no pair.
  QByteArray Funcion(int Indice, bool Activar) const;
  bool Swiche(int Indice) const;
  void DevolverFuncionImpresion(int IndiceEmulacion, int Indice, bool& Swiche, QByteArray& Activar,
                                QByteArray& Desactivar) const;
  bool DevolverSwiche(int vIndiceEmulacion, int vIndiceFuncion) const;
  QString NombreEmulacion(int Indice) const;
  void SetNombreEmulacion(int Indice, const QString& NuevoNombre);
  QString EmulacionPorDefecto() const;

  // 1 to 12; any other value selects emulation 1.
  int EmulacionEnUso() const { return enUso_; }
  void setEmulacionEnUso(int NuevoValor);

  // The twelve list entries in id order: the id with two digits, a blank
  // and the name, with the id ("01 Epson ESC/P", 1).
  QList<QPair<QString, int>> ListaEmulaciones() const;
  // The list of a new object: the emulations as saved.
  static QList<QPair<QString, int>> ListaEmulacionesGuardadas();

  // Checks the hexadecimal notation of a sequence (pairs of hexadecimal
  // digits separated by one blank; empty is the empty sequence). Secuencia
  // receives the trimmed, upper-case form with single blanks. An invalid
  // sequence shows message 519 (whatever AvisarError says) and answers
  // false.
  bool ValidarSecuencia(QString& Secuencia, bool AvisarError = true) const;
  // The same check without any message.
  static bool SecuenciaValida(QString& Secuencia);
  // The bytes of a sequence; empty for a sequence that is not valid.
  static QByteArray EncodeSecuencia(const QString& SecuenciaValida);
  // The notation of bytes: the exact inverse of EncodeSecuencia.
  static QString DecodeSecuencia(const QByteArray& Bytes);

  // Opens the escape-sequence editor on the emulation, through the opener
  // that the windows' library registers; without one nothing opens.
  // PuedeEditar is the caller's right to edit and save emulations.
  void VentanaEditarEmulacion(int EditarEnEspecial = 1, bool AvisarErrorPermiso = false, bool PuedeEditar = false);
  using AbridorEditor =
      std::function<void(clsJqdDefinicionImpresora& definicion, int emulacion, bool avisarErrorPermiso,
                         bool puedeEditar)>;
  static void RegistrarEditor(AbridorEditor abridor);

  // Writes the twelve emulations to the file, replacing it whole at once (a
  // save cut short leaves the previous file). A failure shows messages
  // 45193 and 45194 with the path and answers false. Nothing in memory
  // changes.
  bool GuardarConfiguracionEmulacion(const QString& Ruta) const;

  // Reads the file over the emulations (see the constructor). True when it
  // was read; false for a missing file (noted once a run) or a file that
  // cannot be used (logged as a warning, emulations as built).
  bool CargarConfiguracionEmulacion(const QString& Ruta);

  const QString& RutaConfiguracion() const { return ruta_; }
  void setRutaConfiguracion(const QString& Ruta) { ruta_ = Ruta; }

  const TablaEmulaciones& Tabla() const { return tabla_; }

 private:
  const EntradaFuncion& entrada(int emulacion, int funcion) const;
  EntradaFuncion& entrada(int emulacion, int funcion);
  static void verificarEmulacion(int emulacion);
  static void verificarFuncion(int funcion);

  TablaEmulaciones tabla_;
  int enUso_ = 1;
  QString ruta_;
};
