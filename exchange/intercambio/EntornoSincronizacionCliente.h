#pragma once
#include <QObject>
#include <QString>

#include <memory>

#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/EntornoSincronizacionXML.h"

class AplicadorRegistrosVWEB;
class clsDB;
class clsVWEBCapacidadesCliente;

// The program around the answers the exchange client receives: the
// session's user and the running version from the client's context, and the
// point's capabilities read on the client's connection. The client posts
// online only: it unpacks no offline package. The initial data of an answer
// and the records of its own lists are applied on the processor's
// connection, inside its transaction, with the context's default tax rate
// for received prices.
class EntornoSincronizacionCliente : public EntornoSincronizacionXML {
 public:
  EntornoSincronizacionCliente(clsDB& db, const ContextoConexionVWEB& contexto);
  ~EntornoSincronizacionCliente() override;

  QString UsuarioSesion() const override { return contexto_.usuario; }
  VersionPrograma VersionEnEjecucion() const override;
  // Reads the capabilities anew into a new object; false when the query
  // failed or the company and branch have no row (the object then allows
  // nothing).
  bool RefrescarCapacidades(const QString& compania, const QString& sede) override;
  // The capabilities of the last refresh; none before the first.
  const clsVWEBCapacidadesCliente* Capacidades() const { return capacidades_.get(); }
  bool SoloListaDePreciosVWEB() const override;
  Monto AlicuotaPredeterminada() const override { return contexto_.iva; }
  bool PrecargarDatosIniciales(SincronizacionXML& respuesta, bool mantenimiento, qint32& cantidad,
                               bool borrarPrecios) override;
  bool AplicarRegistro(SincronizacionXML& respuesta, pugi::xml_node registro, bool borrarPrecios) override;

 private:
  // One applier per answer, shared by its initial data and its own lists,
  // so that what it has read of the tables is read once.
  AplicadorRegistrosVWEB& aplicador(SincronizacionXML& respuesta);

  clsDB& db_;
  ContextoConexionVWEB contexto_;
  std::unique_ptr<clsVWEBCapacidadesCliente> capacidades_;
  // The answer the applier works for; both are let go with that processor
  // (through the guard's connection, which goes with this object).
  SincronizacionXML* respuestaAplicada_ = nullptr;
  std::unique_ptr<AplicadorRegistrosVWEB> aplicador_;
  QObject guardia_;
};
