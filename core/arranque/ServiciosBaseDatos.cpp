#include "arranque/ServiciosBaseDatos.h"

#include "calendario/Dias.h"
#include "clsZelDBCnxManager.h"
#include "clsZelVuzazir.h"
#include "datos/clsDB.h"
#include "estacion/InstanciaDB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "opciones/clsOpcionManager.h"
#include "textocompleto/clsFTS.h"

ServiciosBaseDatos::ServiciosBaseDatos(clsZelVuzazir& zel) : zel_(zel) {}

ServiciosBaseDatos::~ServiciosBaseDatos() {
  estacion_.reset();
  fts_.reset();
  db_.reset();
  conexiones_.reset();
  opciones_.reset();
}

bool ServiciosBaseDatos::Iniciar() {
  opciones_ = std::make_unique<clsOpcionManager>(zel_);

  conexiones_ = std::make_unique<clsZelDBCnxManager>();
  conexiones_->DatosCompania(zel_.NombreCompania(), zel_.NombreProducto(), false);

  db_ = std::make_unique<clsDB>();
  db_->EsPrimaria(true);
  db_->EstablecerFuenteConexion(conexiones_.get());
  db_->EstablecerDestinoOpciones(opciones_.get());
  if (!db_->AbrirDB()) return false;

  // Asked once so a missing full-text set-up is noticed early; the answer is
  // cached for the searches.
  fts_ = std::make_unique<clsFTS>(*db_);
  fts_->InstaladoOK();

  estacion_ = std::make_unique<clsEstacionDeTrabajo>(*db_, zel_);
  if (!InstanciaDB::AsegurarInstanciaDB(*db_)) return false;

  Dias::LlenarTablaDias(*db_);
  return Dias::VerificarTablaDias();
}
