#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "DatosMSR.h"

class clsDB;
class clsLectorMSR;

// A user of the system by the magnetic card he swipes. The reader waits for
// swipes without its reading window; each card is looked up by its key (the
// account number, else track 2, else track 1) through the users'
// credentials: the keyed digest bound to the user's code, and only users
// allowed in (PermitirAcceso). A card that identifies someone ends the
// reading and is reported by UsuarioLeidoMSR; an unknown card (or one of a
// user without access) is told with "Esta tarjeta no esta asociada a ningun
// usuario" and the reader waits for the next swipe. Without a connection a
// swipe is refused and the reader goes on waiting. The card's data reaches
// no message, no trace and no log: only its key is handed on, in memory.
//
// The login dialog identifies the card itself (LoginUsuario): it sets its
// own identification with EstablecerIdentificacion, and the reader goes on
// until the dialog lets it go.
class clsUsuarioMSR : public QObject {
  Q_OBJECT
 public:
  // What a card identifies: true when the reading is over.
  using Identificacion = std::function<bool(const QString& clave)>;

  // The workstation's configured reader; a given one for tests.
  explicit clsUsuarioMSR(std::unique_ptr<clsLectorMSR> lector = nullptr);
  ~clsUsuarioMSR() override;

  // The program's database: the cards are looked up there from now on.
  // False (not connected) when it is not open.
  bool EstablecerConexion(clsDB& db);
  // Replaces the look-up of EstablecerConexion (which must still have
  // connected) by the client's own.
  void EstablecerIdentificacion(Identificacion identificar);
  // Connected, and the database still open.
  bool Conectado() const;

  // When connected, enables the reader for a swipe (no window); false when
  // not connected or the reader is not working.
  bool HabilitarLectura();
  // Stops waiting and lets the device go.
  void DeshabilitarLectura();

  // The card's key: the first non-empty of the account number, track 2 and
  // track 1 (blanks around it do not count); empty when none.
  static QString ClaveTarjeta(const DatosMSR& datos);

  clsLectorMSR* Lector() const { return lector_.get(); }

 signals:
  // The swiped card belongs to this user, who may log in.
  void UsuarioLeidoMSR(QString& idUsuario);
  // The reader reported an error; it waits again.
  void ErrorLector();

 private:
  void lecturaOK(DatosMSR& datos);
  bool buscar(const QString& clave);

  std::unique_ptr<clsLectorMSR> lector_;
  clsDB* db_ = nullptr;
  bool conectado_ = false;
  Identificacion identificar_;
};
