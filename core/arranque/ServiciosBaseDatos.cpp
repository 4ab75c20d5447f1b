#include "arranque/ServiciosBaseDatos.h"

#include "calendario/Dias.h"
#include "clsZelDBCnxManager.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "estacion/InstanciaDB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "opciones/clsOpcionManager.h"
#include "textocompleto/clsFTS.h"

ServiciosBaseDatos::ServiciosBaseDatos(clsZelVuzazir& zel, IFuenteConexion* fuente) : zel_(zel), fuente_(fuente) {}

ServiciosBaseDatos::~ServiciosBaseDatos() {
  LiberarEstacion();
  LiberarFTS();
  LiberarDB();
  LiberarOpciones();
}

bool ServiciosBaseDatos::Iniciar() {
  CrearOpciones();
  CrearDB();
  if (!AbrirDB(true)) return false;
  CrearFTS();
  CrearEstacion();
  if (!AsegurarInstancia()) return false;
  return PrepararCalendario();
}

void ServiciosBaseDatos::CrearOpciones() {
  opciones_ = std::make_unique<clsOpcionManager>(zel_);
  // A database object that already exists records its connection in the
  // new store from now on.
  if (db_) db_->EstablecerDestinoOpciones(opciones_.get());
}

void ServiciosBaseDatos::LiberarOpciones() {
  if (db_) db_->EstablecerDestinoOpciones(nullptr);
  opciones_.reset();
}

void ServiciosBaseDatos::CrearDB() {
  IFuenteConexion* fuente = fuente_;
  if (!fuente) {
    conexiones_ = std::make_unique<clsZelDBCnxManager>();
    conexiones_->DatosCompania(zel_.NombreCompania(), zel_.NombreProducto(), false);
    fuente = conexiones_.get();
  }
  db_ = std::make_unique<clsDB>();
  db_->EsPrimaria(true);
  db_->EstablecerFuenteConexion(fuente);
  db_->EstablecerDestinoOpciones(opciones_.get());
}

bool ServiciosBaseDatos::AbrirDB(bool avisar) { return db_ && db_->AbrirDB(avisar); }

void ServiciosBaseDatos::LiberarDB() {
  db_.reset();
  conexiones_.reset();
}

void ServiciosBaseDatos::CrearFTS() {
  // Asked once so a missing full-text set-up is noticed early; the answer is
  // cached for the searches.
  fts_ = std::make_unique<clsFTS>(*db_);
  fts_->InstaladoOK();
}

void ServiciosBaseDatos::LiberarFTS() { fts_.reset(); }

void ServiciosBaseDatos::CrearEstacion() { estacion_ = std::make_unique<clsEstacionDeTrabajo>(*db_, zel_); }

void ServiciosBaseDatos::LiberarEstacion() { estacion_.reset(); }

bool ServiciosBaseDatos::AsegurarInstancia() { return db_ && InstanciaDB::AsegurarInstanciaDB(*db_); }

bool ServiciosBaseDatos::PrepararCalendario() {
  if (!db_) return false;
  Dias::LlenarTablaDias(*db_);
  return Dias::VerificarTablaDias();
}
