#pragma once
// The report query branches on the shared station fixture, with the report
// service of the test application AplicacionConsultas, scripted parameter
// dialogs, choice prompts, message boxes and items-and-warehouses answers.
// Each test calls a branch's Preparar on a run context of its own and reads
// the rows of the query it bound. A folder's fixture derives from this one, naming its
// station and adding its own rows and answers.
#include <QString>
#include <QStringList>

#include <memory>

#include "AplicacionConsultas.h"
#include "FabricaIntervalos.h"
#include "GuionDialogos.h"
#include "IntervalosGuionados.h"
#include "OpcionesGuionadas.h"
#include "PruebaEstacionReportes.h"
#include "RegistroServicios.h"
#include "componente/ReporteGrafico.h"
#include "dialogos/DialogosInstalados.h"
#include "dialogs/FiltroItems.h"
#include "dialogs/PeticionDepositos.h"

namespace consultas_prueba {

class PruebaConsultas : public PruebaEstacionReportes<AplicacionConsultas> {
 protected:
  // estacion: the name the station of the test opens under.
  explicit PruebaConsultas(QString estacion) : PruebaEstacionReportes(std::move(estacion)) {}

  void SetUp() override {
    PruebaEstacionReportes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<FabricaIntervalos>(
        std::make_shared<FabricaIntervalos>([this]() -> std::unique_ptr<IIntervalos> { return Intervalos(); }));
    OpcionesGuionadas::Limpiar();
    DialogosInstalados::InstalarOpciones(&OpcionesGuionadas::Responder);
    PeticionDepositos::Instalar([this](clsDB&, const QString& inventario, bool expreso,
                                       const PeticionDepositos::Preparacion& p, FiltroItems& f) {
      ++depositosPedidos;
      inventarioDepositos = inventario;
      preparacion = p;
      expresoDepositos = expreso;
      if (!aceptarDepositos) return false;
      f = filtro;
      return true;
    });
  }
  void RetirarServicios() override {
    PeticionDepositos::Instalar({});
    DialogosInstalados::InstalarOpciones(nullptr);
    RegistroServicios::Retirar<FabricaIntervalos>();
    RetirarPropios();
  }

  // The parameter dialogs each run is handed; a folder whose branches ask
  // more of them hands its own.
  virtual std::unique_ptr<IIntervalos> Intervalos() { return std::make_unique<IntervalosGuionados>(dialogos); }
  // The services a folder installed of its own, taken back with the
  // shared ones.
  virtual void RetirarPropios() {}

  // Fixture rows the report queries share: a second inventory with a
  // warehouse "D2" (and a "D2" in the first one), items of the default
  // unit, and an item unit's cost in an inventory.
  void Inventarios() {
    sql(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'Segundo')"));
    for (const char* inv : {"DEF", "INV2"})
      sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('%1', 'D2', 'Segundo')")
              .arg(QLatin1String(inv)));
  }
  void Item(const QString& id, const QString& columnas = {}, const QString& valores = {}) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion%1) VALUES ('%2', 'ARTICULO %2'%3)")
            .arg(columnas.isEmpty() ? QString() : QStringLiteral(", ") + columnas, id,
                 valores.isEmpty() ? QString() : QStringLiteral(", ") + valores));
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('%1', 'DEF', 1)").arg(id));
  }
  void Costo(const QString& inv, const QString& item, const QString& costo) {
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad, CostoActual) VALUES ('%1', '%2', "
                       "'DEF', %3)")
            .arg(inv, item, costo));
  }

  // Sales: customers (TipoCliente 1 is a contributor), salespeople, sales
  // and their documents.
  void Cliente(const QString& id, int tipo) {
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, DiasCredito, DiasTolerancia, "
                       "LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, EsquemaRetencion, "
                       "idZona, idGrupoCliente, FacturarPuertoLibre) VALUES ('%1', 1, 'CLIENTE %1', 0, 0, 0, %2, 0, "
                       "'DEF', 'DEF', 'DEF', 'DEF', 0)")
            .arg(id)
            .arg(tipo));
  }
  void Vendedor(const QString& id) {
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Descripcion, Nombre, Estado_Venta) VALUES ('%1', '%1', "
                       "'%1', 1)")
            .arg(id));
  }
  struct DatosVenta {
    int id;
    const char* compania = "DEF";
    const char* cliente = "DEF";
    const char* usuario = "DEF";
    const char* fecha = "2026-03-02 10:00:00";
    bool realizada = true;
    bool adelantado = false;
    bool anulada = false;
  };
  void Venta(const DatosVenta& v) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCompania, idSedeCompania, idCliente, idUsuario, VentaRealizada, "
                       "CobroAdelantado, Anulado, FechaCreacion, FechaValidacion) VALUES (%1, '%2', '%2', '%3', '%4', "
                       "%5, %6, %7, '%8', '%8')")
            .arg(v.id)
            .arg(QLatin1String(v.compania), QLatin1String(v.cliente), QLatin1String(v.usuario))
            .arg(v.realizada ? 1 : 0)
            .arg(v.adelantado ? 1 : 0)
            .arg(v.anulada ? 1 : 0)
            .arg(QLatin1String(v.fecha)));
  }
  // serial and z are SQL (NULL or a literal).
  void Documento(int idFactura, int idVenta, int tipo, int numero, const char* dia, const char* serial = "NULL",
                 const char* z = "NULL", const char* prefijo = "NULL") {
    sql(QStringLiteral("INSERT INTO Documentos (idFactura, idVenta, Tipo, Numero, PrefijoNumero, Dia, Fecha, "
                       "SerialImpresoraFiscal, Z) VALUES (%1, %2, %3, %4, %5, '%6', '%6', %7, %8)")
            .arg(idFactura)
            .arg(idVenta)
            .arg(tipo)
            .arg(numero)
            .arg(QLatin1String(prefijo), QLatin1String(dia), QLatin1String(serial), QLatin1String(z)));
  }

  // What a laid-out design printed of one control.
  static QStringList Impreso(const ReporteGrafico& d, const QString& control) {
    QStringList r;
    for (const auto& p : d.Documento().paginas)
      for (const auto& e : p.elementos)
        if (e.control.compare(control, Qt::CaseInsensitive) == 0) r << e.texto;
    return r;
  }

  GuionDialogos dialogos;
  // The items and warehouses dialog.
  bool aceptarDepositos = true;
  FiltroItems filtro;
  PeticionDepositos::Preparacion preparacion;
  QString inventarioDepositos;
  bool expresoDepositos = false;
  int depositosPedidos = 0;
};

}  // namespace consultas_prueba
