#pragma once
#include <QObject>
#include <QString>

// The card reader and the fingerprint reader of one login dialog, as the
// identification-devices subsystem provides them. They read in the
// background while the dialog is open and report on the user-interface
// thread through the signals below.
class LectoresIdentificacion : public QObject {
  Q_OBJECT
 public:
  explicit LectoresIdentificacion(QObject* parent = nullptr) : QObject(parent) {}
  ~LectoresIdentificacion() override = default;

  // Starts both readers; true when the card reader is ready (the dialog then
  // shows the card picture instead of the key).
  virtual bool HabilitarLectura() = 0;
  // Stops background reading and lets the devices go.
  virtual void DeshabilitarLectura() = 0;

 signals:
  // A card was read; the identifier as read from it (account number, else
  // track 2, else track 1). The security subsystem finds its user.
  void TarjetaLeida(const QString& identificador);
  // A scanned finger matched the stored fingerprint of this user.
  void HuellaIdentificada(const QString& idUsuario);
  // The fingerprint reader was connected or lost.
  void ConexionLector(bool conectado);
};
