#pragma once
#include <QString>
#include <functional>
#include <memory>

class IControlOPOS;

// The workstation's OPOS devices: the logical name each device class keeps
// in the registry ("Dispositivos OPOS"), the controls made and opened by
// class, claim and release, the texts of the result codes and the
// diagnostic file of the four classes. One object serves the whole
// program; it keeps no state of its own: every answer comes from the
// registry and the devices. The controls it gives belong to the caller,
// which releases and drops them.
class clsDispositivosOPOS {
 public:
  static constexpr int kVisor = 1;
  static constexpr int kGaveta = 2;
  static constexpr int kMSR = 3;
  static constexpr int kScanner = 4;
  // The time a claim waits for a device held elsewhere.
  static constexpr int kEsperaReservaMs = 1000;

  // A control by its class name; null with the system's reason in *error.
  using Creador = std::function<std::unique_ptr<IControlOPOS>(const QString& claseControl, QString* error)>;
  // A warning for the event log.
  using Aviso = std::function<void(const QString& texto)>;
  // A question for the user (text, style, title) and its answer.
  using Pregunta = std::function<int(const QString& texto, int estilo, const QString& titulo)>;

  // Without arguments: the system's own controls, the program's event log
  // and message boxes.
  explicit clsDispositivosOPOS(Creador creador = nullptr, Aviso aviso = nullptr, Pregunta pregunta = nullptr);

  // The logical name stored for the class, index and module (an empty
  // module is the program's own, "VELMORA", and the caller's text becomes
  // it); false when none is stored or it is blank.
  bool DefinidoOPOS(int ClaseDispositivo, QString& Nombre, int Indice, QString& mNombreModulo) const;
  bool DefinirOPOS(int ClaseDispositivo, const QString& Nombre, int Indice, QString& mNombreModulo);
  static QString NombreClaseDispositivo(int ClaseDispositivo);
  // The registry value that keeps a class's logical name.
  static QString NombreValor(int ClaseDispositivo, int Indice, const QString& modulo);

  bool OPOS_Reservar(IControlOPOS* Objeto, QString& mensajeError, bool Habilitar);
  bool OPOS_Liberar(IControlOPOS* Objeto, bool Deshabilitar);
  std::unique_ptr<IControlOPOS> OPOS_Dispositivo(int ClaseDispositivo, bool Abrir, int Indice,
                                                 QString& mNombreModulo);

  // Writes the diagnostic of the four classes into the documents folder
  // and offers to open it; the file's path.
  QString RealizarDignostico();
  // The diagnostic's text, as written.
  QString TextoDiagnostico();
  static QString RutaDiagnostico();

 private:
  // The code's text into `texto`, a warning for the codes that deserve
  // one; true for success.
  bool interpretar(int codigo, QString& texto) const;
  QString diagnosticoClase(int clase, int indice, const QString& modulo);

  Creador creador_;
  Aviso aviso_;
  Pregunta pregunta_;
};
