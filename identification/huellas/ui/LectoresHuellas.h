#pragma once
#include <memory>

#include "LectoresIdentificacion.h"
#include "huellas/ui/clsZelBioID.h"

class clsDB;

// The fingerprint half of a login dialog's readers: the fingerprint service
// set up as the login uses it (the program's users, their codes sealed in
// Usuarios.BioHuella, the fingers of "USUARIO"). The user of each finger
// identified is handed to the dialog (HuellaIdentificada), whose login lets
// him in only when he is allowed to use the system; the reader's state is
// passed on (ConexionLector).
class LectoresHuellas : public LectoresIdentificacion {
  Q_OBJECT
 public:
  // The program's database object, which outlives this one; null: nothing
  // is read.
  LectoresHuellas(clsZelBioID::CreadorLector crear, clsDB* db, QObject* parent = nullptr);
  ~LectoresHuellas() override;

  // True when the fingerprint reader is ready.
  bool HabilitarLectura() override;
  void DeshabilitarLectura() override;

  clsZelBioID& Servicio() { return bio_; }

 private:
  clsZelBioID bio_;
  clsDB* db_;
};
