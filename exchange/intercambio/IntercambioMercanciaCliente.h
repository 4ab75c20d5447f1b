#pragma once
#include "ServiciosIntercambioMercancia.h"

#include <functional>

#include "intercambio/HiloConexionVWEB.h"

class clsDB;
class clsRenglonESInventario;

// The goods side of the exchange client, as the goods-entry window asks for
// it: a sale or order of the service downloaded into a line collection of
// the client's own (on the client's thread and connection, where the answer
// handlers fill it) and handed back as a plain document; the report of a
// saved entry. Each call runs one operation of the client, which holds this
// computer's transmission reservation only while it works, shown by the
// operations window when one is installed.
class IntercambioMercanciaCliente : public ServiciosIntercambioMercancia {
 public:
  // Runs one operation of the client (1 a download, 2 the report of a
  // saved entry) on that database for that point. The windows library
  // installs its progress window; unset, the operation runs without one.
  using VentanaOperacion = std::function<bool(qint32 modo, clsDB& db, const ContextoConexionVWEB& contexto,
                                              const HiloConexionVWEB::Operacion& operacion)>;
  static void EstablecerVentanaOperacion(VentanaOperacion ventana);
  // Installs this implementation of the contract.
  static void Instalar();

  // The session's database and point.
  IntercambioMercanciaCliente() = default;
  // Those given (tests).
  IntercambioMercanciaCliente(clsDB& db, ContextoConexionVWEB contexto);

  bool Disponible() const override { return true; }
  CapacidadesRecepcionVWEB Capacidades() override;
  Resultado ConsultarEntradaVenta(qint32 tipo, qint32 numero, DocumentoDescargadoVWEB& documento,
                                  QString& error) override;
  Resultado ConsultarEntradaPedido(const QString& numero, DocumentoDescargadoVWEB& documento,
                                   QString& error) override;
  Resultado EnviarEntradaInventario(qint32 idIngreso, qint32& idIngresoRespuesta, QString& error) override;

  // The collection as the contract hands it on.
  static DocumentoDescargadoVWEB DocumentoDe(const clsRenglonESInventario& c);

 private:
  clsDB* db() const;
  ContextoConexionVWEB contexto() const;
  // Runs the operation (through the window when there is one); false when
  // it could not run.
  bool ejecutar(qint32 modo, const HiloConexionVWEB::Operacion& operacion, QString& motivo);
  Resultado descargar(const std::function<bool(clsConexionVWEB&, clsRenglonESInventario*, bool&)>& consulta,
                      DocumentoDescargadoVWEB& documento, QString& error);

  clsDB* db_ = nullptr;
  std::optional<ContextoConexionVWEB> contexto_;
};
