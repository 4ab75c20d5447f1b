#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "LectorHuellas.h"
#include "huellas/AlmacenHuellas.h"
#include "huellas/ui/frmRevisar.h"

class ILectorHuellas;
class clsDB;

// The fingerprint service of the identification devices: it enrols one
// person's fingers in its enrolment window, and identifies every finger laid
// on the reader among the fingers of one module, reporting whose record it
// is (HuellaEscaneadaTabla). It works on the program's own database object
// and keeps everything it is told per instance, so two live instances never
// disturb each other.
//
// The login: DatosCompania, EstablecerConexion, DatosTabla("Usuarios",
// "idUsuario", "Descripcion", true, "BioHuella"), HabilitarLectura("USUARIO");
// HuellaEscaneadaTabla gives the user, whom the login then lets in only when
// he is allowed to use the system. The staff and credentials windows call
// Enrolar.
class clsZelBioID : public QObject, public LectorHuellas {
  Q_OBJECT

 public:
  // Each window gets its own reader from here.
  using CreadorLector = std::function<std::unique_ptr<ILectorHuellas>()>;
  static constexpr int kDedos = 10;

  explicit clsZelBioID(CreadorLector crear, QObject* parent = nullptr);
  ~clsZelBioID() override;

  // The table an identified code is looked for in. Only the program's users
  // ("Usuarios", "idUsuario", "Descripcion", true, "BioHuella") and its staff
  // ("Personal", "idPersonal", "Nombre", true, "BioHuella") are accepted;
  // any other description is refused (false) and the one kept so far stays.
  bool DatosTabla(const QString& NombreTabla, const QString& CampoClave, const QString& CampoDescripcion,
                  bool Encriptado = false, const QString& NombreCampoHuella = QStringLiteral("BioHuella"));
  // The program's database object, which must outlive this one. True when
  // it is open.
  bool EstablecerConexion(clsDB& db, bool optimizarConexionRemota) override;
  void DatosCompania(const QString& nombreFiscal, const QString& producto) override;

  // A finger offered for enrolment (only finger 10, the right thumb, at
  // first). False for a finger outside 1 to 10, which changes nothing.
  bool HabilitarDedo(int Dedo, bool valor = true);
  // A finger that must be registered before the enrolment is accepted; only
  // an offered finger can become required.
  bool RequerirDedo(int Dedo, bool valor = true);
  void HabilitarTodosLosDedos();
  const std::array<bool, kDedos>& DedosHabilitados() const { return habilitados_; }
  const std::array<bool, kDedos>& DedosRequeridos() const { return requeridos_; }

  // The identification's reader is ready.
  bool Listo() const { return listo_; }

  // Enrols the person's fingers for the module in the modal enrolment
  // window. An empty CodigoHuella gets a new code; true when the fingers
  // were accepted and stored, and then CodigoHuella holds the code.
  bool Enrolar(const QString& Modulo, QString& CodigoHuella) override;

  // Starts identifying among the module's fingers (the same hidden window
  // is used again on a second call); true when the reader is ready (Listo).
  bool HabilitarLectura(const QString& Modulo);
  // Stops identifying and lets the reader go; the instance stays usable.
  void DeshabilitarLectura();

  // What the identification reports, raised by its window.
  void AvisarHuellaEscaneada(const QString& CampoClave, const QString& Descripcion);
  void AvisarConexionLector(bool Conectado);
  void AvisarSensorHuella(bool DedoPisado);
  void AvisarCalidadLectura(bool CalidadBuena);

  // The hidden identification window, while there is one (for the tests).
  frmRevisar* VentanaRevisar() const { return revisar_; }

  // Title of the service's own message boxes.
  static const QString kTitulo;  // "Interfaz de Identificación Velmora"

 signals:
  void HuellaEscaneadaTabla(const QString& CampoClave, const QString& Descripcion);
  void ConexionLector(bool Conectado);
  void SensorHuella(bool DedoPisado);
  void CalidadLectura(bool CalidadBuena);

 private:
  void cerrarRevisar();

  CreadorLector crear_;
  clsDB* db_ = nullptr;
  QString compania_;
  QString producto_;
  std::array<bool, kDedos> habilitados_{};
  std::array<bool, kDedos> requeridos_{};
  std::optional<AlmacenHuellas::Tabla> tabla_;
  QPointer<frmRevisar> revisar_;
  bool listo_ = false;
};
