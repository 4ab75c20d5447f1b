#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

// A fingerprint reader as the enrolment and verification windows see it.
//
// Every operation is asynchronous: a call that returns 0 has started and its
// outcome comes later as a signal on the caller's (user-interface) thread; a
// call that returns a negative code was refused and raises nothing. One
// operation runs at a time.
//
// Result codes are whole numbers: 0 or more is success (1 for "matched" in
// Match and Verificar), negative codes are the errors below, whose texts
// GetErrorMessage gives.
//
// Fingers are numbered 1 to 10 as in the fingerprint tables: 1 left little
// finger ... 5 left thumb, 6 right little finger ... 10 right thumb.
class ILectorHuellas : public QObject {
  Q_OBJECT

 public:
  // Error codes.
  static constexpr int kErrorIniciar = -1;         // the reader library did not start
  static constexpr int kNoIniciado = -2;           // called before Initialize
  static constexpr int kParametroNulo = -5;        // an empty template or key
  static constexpr int kFueraDeRango = -8;         // a finger outside 1 to 10
  static constexpr int kNoAhora = -107;            // another operation is running
  static constexpr int kExtraccionFallida = -108;  // the capture was not good enough
  static constexpr int kErrorConectar = -201;      // the reader did not open
  static constexpr int kErrorCaptura = -202;       // the reader failed while reading
  static constexpr int kErrorDetener = -203;       // the reader failed to stop
  static constexpr int kSensorInvalido = -204;     // the reader cannot do this (no identification)
  static constexpr int kSensorNoCaptura = -205;    // no reader is open (none plugged, or it was lost)
  static constexpr int kErrorSensor = -209;        // the reader reported an error
  static constexpr int kSinGaleria = -996;         // nothing to compare against
  static constexpr int kSinImagen = -997;          // no capture to work on
  static constexpr int kPlantillaInvalida = -998;  // bytes that are no template of this reader
  static constexpr int kExcepcion = -999;          // unexpected failure

  // Qualities of a sample (GetQualityString).
  static constexpr int kCalidadMala = 0;
  static constexpr int kCalidadMedia = 1;
  static constexpr int kCalidadAlta = 2;

  // Why a sample was refused and has to be taken again (MuestraRechazada).
  enum Reintento : int {
    eReintentoGeneral = 0,  // poor sample
    eReintentoCorto = 1,    // too short or too light a touch
    eReintentoCentrar = 2,  // finger not centred
    eReintentoRetirar = 3,  // lift the finger and touch again
  };

  // One stored template offered to Match: the person's fingerprint code
  // (BioHuellas.idBioHuella), the finger and the template bytes as
  // EnrolamientoTerminado gave them.
  struct PlantillaGaleria {
    QString clave;
    int dedo = 0;
    QByteArray plantilla;
  };

  using QObject::QObject;
  ~ILectorHuellas() override = default;

  // Starts the reader library and opens the first reader it finds (now or
  // when one is plugged later); SensorPlugged tells when a reader is ready.
  // 0, or kErrorIniciar. A second call changes nothing and returns 0.
  virtual int Initialize() = 0;
  // Cancels what runs, closes the reader and ends the library's use.
  virtual void Finalize() = 0;
  virtual bool IsInitialized() const = 0;
  // A reader is open and ready.
  virtual bool IsSensorPlugged() const = 0;
  // The open reader's identifier (empty when none).
  virtual QString SensorActual() const = 0;
  // Samples the open reader needs to enrol one finger (0 when none is open).
  virtual int MuestrasRequeridas() const = 0;
  // An operation is running (a cancelled one no longer counts).
  virtual bool Ocupado() const = 0;

  // Enrols one finger: MuestraLeida after each good sample, MuestraRechazada
  // for each refused one, then EnrolamientoTerminado once.
  virtual int Enrolar(int dedo) = 0;
  // Captures one finger and identifies it among the gallery (compared in
  // the order of clave, then dedo): MuestraRechazada for a refused sample,
  // then IdentificacionTerminada once. An empty gallery still reads the
  // finger and ends with 0 (not matched).
  virtual int Match(const QVector<PlantillaGaleria>& galeria) = 0;
  // Captures one finger and compares it with one template:
  // VerificacionTerminada once.
  virtual int Verificar(const QByteArray& plantilla) = 0;
  // Stops the running operation; it then ends without its signal. The
  // next operation may be asked for at once: it starts when the reader has
  // stopped.
  // A reader lost while an operation runs ends it with kSensorNoCaptura
  // (after SensorUnPlugged).
  virtual void Cancelar() = 0;

  // "Bad quality", "Medium quality", "High quality" or "Unknown quality",
  // then " (value: ", the number and ").".
  static QString GetQualityString(int qualityID);
  // What the person is asked after a refused sample (a Reintento value).
  static QString TextoReintento(int reintento);
  // The text of an error code (any other: "Unknown Error"), then
  // " (Error: ", the number and ").".
  static QString GetErrorMessage(int errorID);

 signals:
  // A reader was opened (ready) or lost (unplugged, or closed by Finalize).
  void SensorPlugged(const QString& sensor);
  void SensorUnPlugged(const QString& sensor);
  // A finger touched or left the reader, where the reader tells.
  void FingerDown(const QString& sensor);
  void FingerUp(const QString& sensor);
  // A good enrolment sample: leidas of requeridas read.
  void MuestraLeida(const QString& sensor, int leidas, int requeridas);
  // A sample refused (a Reintento value). Enrolar goes on reading; Match
  // and Verificar then end with kExtraccionFallida.
  void MuestraRechazada(const QString& sensor, int reintento);
  // End of Enrolar: codigo 0 with the template bytes, or a negative code
  // with no bytes.
  void EnrolamientoTerminado(const QString& sensor, int codigo, const QByteArray& plantilla);
  // End of Match: 1 with the matching entry's clave and dedo, 0 for a
  // finger of nobody in the gallery, or a negative code.
  void IdentificacionTerminada(const QString& sensor, int codigo, const QString& clave, int dedo);
  // End of Verificar: 1 matched, 0 not, or a negative code.
  void VerificacionTerminada(const QString& sensor, int codigo);
  // The reader failed outside an operation (it could not be opened).
  void ErrorLector(const QString& sensor, int codigo);
};
