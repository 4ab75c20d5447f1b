#pragma once
#include <QString>
#include <QtGlobal>

#include <array>

class QWidget;
class Seguridad;
struct DatosMSR;

// What the credentials window does for one user: a new password, a PIN the
// system draws, a magnetic card read on the card reader and enrolled
// fingerprints. The window only presents; every change goes through here and
// is stored the way the credential services keep it (CredencialesUsuario,
// BioHuellas).
//
// When the opener asks for the old password (a user changing his own
// credentials), every change waits for it, not only the password: whoever
// finds a session left open must not be able to give himself a PIN or a
// card that lets him in later.
//
// Message boxes are shown from here; the balloons on the window's boxes are
// the window's.
class EdicionCredenciales {
 public:
  // The frames, in the order the window stacks them.
  enum Cuadro : int { kContrasena = 0, kPin = 1, kHuellas = 2, kTarjetas = 3 };
  static constexpr int kCuadros = 4;
  static const QString kTituloDiseno;  // "Credenciales del Usuario"

  // The outcome of a PIN, card or fingerprint button.
  enum class Resultado {
    Hecho,
    SinCambio,           // nothing to store (no card read, enrolment not finished)
    NoPermitido,         // the frame is not offered
    AnteriorIncorrecta,  // the old password is asked for and was not typed right
    Fallo,               // not stored; the user has been told
  };
  // The outcome of the password check before saving.
  enum class Validacion { Aceptada, NoCoinciden, AnteriorIncorrecta };

  explicit EdicionCredenciales(Seguridad& seguridad);

  // The user worked on, upper-cased (the caller's variable too); loads
  // whether a card is assigned.
  void EstablecerUsuario(QString& usuario);
  const QString& Usuario() const { return usuario_; }
  // "Credenciales del Usuario " and the user code once a user is set.
  QString Titulo() const;

  // Only indices 0 to 3 exist; any other raises an ErrorVB.
  void EstablecerPermitir(qint32 indice, bool permitir);
  bool Permitido(qint32 indice) const;
  void RequiereAnterior(bool v) { requiereAnterior_ = v; }
  bool RequiereAnterior() const { return requiereAnterior_; }

  // True when the old password may be taken as given: it is not asked for,
  // or it is the user's (without regard to case). A stored password the
  // program did not write is told to the user.
  bool ComprobarAnterior(const QString& anterior);

  // --- PIN: a five-digit number nobody else has, drawn by the system.
  Resultado GenerarPin(const QString& anterior, QString& pin);
  Resultado EliminarPin(const QString& anterior);

  // --- Magnetic card.
  bool TieneTarjeta() const { return tarjeta_; }
  // Waits on the card reader and assigns the card read to the user.
  Resultado LeerTarjeta(const QString& anterior, QWidget* dueno);
  // A card read for the user: the account number, else track 2, else
  // track 1; a read without any of them removes the user's card. The card
  // is taken from whoever had it.
  Resultado GuardarLecturaTarjeta(const DatosMSR& datos);
  Resultado QuitarTarjeta(const QString& anterior);

  // --- Fingerprints: enrolled in the identification devices' own window;
  // the reference of their record is kept for the user.
  Resultado RegistrarHuellas(const QString& anterior);
  const QString& CodigoHuella() const { return codigoHuella_; }

  // --- Password. The new password and its confirmation must be equal,
  // letter case included; both empty means no change. The old one is
  // checked when asked for.
  Validacion ValidarCambios(const QString& anterior, const QString& nueva, const QString& confirmacion);
  bool CambioClaveSolicitado() const { return cambioClave_; }
  // Stores the new password and tells the user how it went.
  bool GuardarContrasena(const QString& nueva);

 private:
  Resultado puedeCambiar(Cuadro cuadro, const QString& anterior);

  Seguridad& seguridad_;
  QString usuario_;
  bool requiereAnterior_ = false;
  std::array<bool, kCuadros> permitido_{true, true, true, true};
  bool tarjeta_ = false;
  QString codigoHuella_;
  bool cambioClave_ = false;
};
