#pragma once
#include <QHash>
#include <QString>
#include <QVariant>

#include <vector>

#include "IDestinoOpcionesConexion.h"
#include "opciones/AvisoRegDat.h"
#include "opciones/ImportadorRegDat.h"
#include "opciones/enumIndiceOpcionesSistema.h"
#include "opciones/typeOpcion.h"
#include "registro/enumTipoDatos.h"

class clsZelVuzazir;

// The settings of this workstation that live outside the database: the
// numbered options of the main program and the ones that modules (windows,
// device drivers, extensions) register for themselves. Values are held in
// memory and go to the registry either at once (EnVivo) or in one pass at
// the end; all live under HKEY_LOCAL_MACHINE below the program's key.
//
// Secrets (the connection string and the catalogue, and any module option
// registered as enciphered) are stored sealed with the installation key.
// Values left by older installations in the reversible cipher still read
// back, and are sealed again as soon as they are read.
//
// One store per process, used from the user-interface thread. Unknown
// option numbers or module keys raise ErrorVB kErrorClaveDesconocida.
class clsOpcionManager : public IDestinoOpcionesConexion {
 public:
  static const QString kModuloSistema;  // "VELMORA"
  static constexpr int kErrorClaveDesconocida = 5;
  // "No se pueden guardar las opciones del sistema. ¿Desea reintentar?"
  static constexpr int kCadenaReintentarGuardar = 10001;

  // Imports "Reg.dat" when due, registers the system options and loads
  // every option. The common-functions object must outlive the store.
  explicit clsOpcionManager(clsZelVuzazir& zel);
  // Saves what is pending, asking whether to retry when that fails.
  ~clsOpcionManager();
  clsOpcionManager(const clsOpcionManager&) = delete;
  clsOpcionManager& operator=(const clsOpcionManager&) = delete;

  // True when something was changed in memory since the last save.
  bool lGuardarAlFinal() const { return guardarAlFinal_; }
  void setlGuardarAlFinal(bool v) { guardarAlFinal_ = v; }

  bool SetOpcionA(enumIndiceOpcionesSistema indice, const QVariant& Valor, bool EnVivo = false);
  // A text option fills ValorString, a numeric one ValorNumerico (0 when
  // the value held is not a number); the other is left alone.
  bool GetOpcionA(enumIndiceOpcionesSistema Clave, QString& ValorString, QVariant& ValorNumerico, bool EnVivo = false);

  // Reads every option (of one owner, when given) from the registry.
  void CargarOpciones(const QString& Modulo = QString());
  // Writes the options changed in memory (of one owner, when given) and
  // clears their marks; TodasLasOpciones writes every option, changed or
  // not. Without EnVivo nothing is written unless something is pending.
  // False when a write failed: what failed stays pending.
  bool GuardarOpciones(bool EnVivo = false, bool TodasLasOpciones = false, const QString& Modulo = QString());
  // GuardarOpciones, asking the user whether to try again while it fails.
  void LoopGuardarOpciones(const QString& Modulo = QString());

  // Registers an option of a module (a second registration of the same key
  // keeps the first) and returns its current value in OpcionValor. The
  // module must be neither empty nor "VELMORA".
  void RegistrarOpcion_Modulo(const QString& Modulo, const QString& ClaveOpcion, const QString& OpcionDescripcion,
                              const QString& OpcionSubClave, enumTipoDatos OpcionTipo, QVariant& OpcionValor,
                              bool Enc = false);
  bool SetOpcionModulo(const QString& Modulo, const QString& Clave, const QVariant& Valor, bool EnVivo = false);
  bool GetOpcionModulo(const QString& Modulo, const QString& Clave, QString& ValorString, QVariant& ValorNumerico,
                       bool EnVivo = false);

  // --- Typed shorthands.
  QString TextoOpcion(enumIndiceOpcionesSistema indice, bool EnVivo = false);
  qint32 NumeroOpcion(enumIndiceOpcionesSistema indice, bool EnVivo = false);

  // The connection string and catalogue the database object keeps here
  // (options 0 and 44); written to the registry at once, sealed.
  QString CadenaConexionDatabase(bool EnVivo = false);
  bool GuardarCadenaConexionDatabase(const QString& Cadena);
  // The database object leaves the connection it opened here (options 0 and 44).
  void GuardarOpcionConexion(int numeroOpcion, const QString& valor) override;
  QString DatabaseDataSource(bool EnVivo = false);
  bool GuardarDatabaseDataSource(const QString& Catalogo);

  // "VELMORA_27" for option 27; "DISPLAY_TIdleCALinea1" for a module's key.
  static QString ClaveModulo(const QString& Modulo, const QString& Clave);
  static QString ClaveSistema(int indice);
  // The record under a key (without regard to case), or nullptr; valid
  // until the next module option is registered.
  const typeOpcion* Opcion(const QString& Clave) const;

  // How this start's "Reg.dat" import went, and the lines it left out.
  ImportadorRegDat::Resultado ResultadoRegDat() const { return resultadoRegDat_; }
  const std::vector<AvisoRegDat>& AvisosRegDat() const { return avisosRegDat_; }

 private:
  typeOpcion& buscar(const QString& clave);
  void registrar(typeOpcion r);
  bool pasoSet(const QString& clave, const QVariant& valor, bool enVivo);
  bool pasoGet(const QString& clave, QString& valorString, QVariant& valorNumerico, bool enVivo);
  QString rutaDe(const typeOpcion& r) const;
  bool escribir(const typeOpcion& r, const QVariant& valor);
  bool leer(typeOpcion& r);
  QString abrirSecreto(typeOpcion& r, const QString& guardado);
  void actualizarPendiente();

  clsZelVuzazir& zel_;
  QString compania_;
  QString producto_;
  std::vector<typeOpcion> opciones_;
  QHash<QString, std::size_t> indice_;  // keys folded to one case
  bool guardarAlFinal_ = false;
  ImportadorRegDat::Resultado resultadoRegDat_ = ImportadorRegDat::Resultado::eYaImportado;
  std::vector<AvisoRegDat> avisosRegDat_;
};
