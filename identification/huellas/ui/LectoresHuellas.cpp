#include "huellas/ui/LectoresHuellas.h"

#include "clsDB.h"
#include "huellas/AlmacenHuellas.h"
#include "seguridad/BioHuellas.h"

LectoresHuellas::LectoresHuellas(clsZelBioID::CreadorLector crear, clsDB* db, QObject* parent)
    : LectoresIdentificacion(parent), bio_(std::move(crear)), db_(db) {
  const AlmacenHuellas::Tabla& t = AlmacenHuellas::TablaUsuarios();
  bio_.DatosTabla(t.nombre, t.clave, t.descripcion, true, t.campoHuella);
  connect(&bio_, &clsZelBioID::HuellaEscaneadaTabla, this,
          [this](const QString& clave, const QString&) { emit HuellaIdentificada(clave); });
  connect(&bio_, &clsZelBioID::ConexionLector, this, &LectoresIdentificacion::ConexionLector);
}

LectoresHuellas::~LectoresHuellas() { bio_.DeshabilitarLectura(); }

bool LectoresHuellas::HabilitarLectura() {
  if (!db_ || !bio_.EstablecerConexion(*db_, false)) return false;
  return bio_.HabilitarLectura(BioHuellas::kModuloUsuario);
}

void LectoresHuellas::DeshabilitarLectura() { bio_.DeshabilitarLectura(); }
