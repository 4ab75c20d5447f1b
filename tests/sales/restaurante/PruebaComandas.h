#pragma once
// Kitchen tickets over the restaurant fixture: an item, lines of an account
// bound for kitchen areas, the save's ticket step with the print after its
// commit, and the marks read back. The waiter's notices are kept, not shown.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <initializer_list>
#include <memory>
#include <vector>

#include "PruebaRestaurante.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "lineas/clsRenglonFactura.h"
#include "mensajes/ServicioMensajes.h"
#include "restaurante/ComandasVenta.h"
#include "almacen/ComandasGuardadoRenglones.h"
#include "almacen/IComandas.h"
#include "restaurante/IImpresoraComandas.h"
#include "restaurante/LineasRestaurante.h"
#include "IdentificadoresReales.h"

class AvisosComandas : public IServicioMensajes {
 public:
  std::vector<QString> textos;
  int MsgBox(const QString& texto, int, const QString&) override {
    textos.push_back(texto);
    return vb::OK;
  }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }
};

class PruebaComandas : public PruebaRestaurante {
 protected:
  // The item and the kitchen template; the areas and the queues are the
  // test's own, installed by InstalarImpresora.
  void SetUp() override {
    PruebaRestaurante::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(plantillas_.isValid());
    QFile f(plantillas_.filePath(QStringLiteral("cocina.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("COCINA {COMANDA}\n{CANTIDAD} x {DESCRIPCION}\n");
    f.close();
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('P1', 'Pizza')"));
    RegistroServicios::Instalar<IComandas>(comandas_);
    ServicioMensajes::establecer(&avisos_);
  }
  void TearDown() override {
    ServicioMensajes::establecer(nullptr);
    RegistroServicios::Retirar<IComandas>();
    RegistroServicios::Retirar<IImpresoraComandas>();
    PruebaRestaurante::TearDown();
  }
  void InstalarImpresora(std::shared_ptr<IImpresoraComandas> impresora) {
    RegistroServicios::Instalar<IImpresoraComandas>(std::move(impresora));
  }
  // A line of two pizzas for the areas given.
  int renglon(int v, std::initializer_list<const char*> areas) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant, Quitado) VALUES (2, 'P1', "
                       "%1, 2, 0)")
            .arg(v));
    const int id = ultimo("idMovimientoInventario", "MovimientoInventario_A");
    for (const char* a : areas)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A_ComanderasDestino (idMovimientoInventario, "
                         "idAreaComanda) VALUES (%1, '%2')")
              .arg(id)
              .arg(QLatin1String(a)));
    return id;
  }
  // The save's ticket step and, after its commit (or rollback), the print.
  void guardar(int v, bool confirmar = true) {
    clsRenglonFactura r;
    QString razon;
    ASSERT_TRUE(db_.vBeginTrans());
    ASSERT_TRUE(ComandasGuardadoRenglones::PendientesOK(r, db_, v, razon)) << razon.toStdString();
    if (!confirmar) {
      db_.vRollBackTrans();
      LineasRestaurante::DescartarComandasEnCola(r);
      return;
    }
    ASSERT_TRUE(db_.vCommitTrans());
    LineasRestaurante::EnviarComandasEnCola(r);
  }
  int estado(int comanda, const char* area) {
    return valor(QStringLiteral("SELECT Estado FROM Comandas_Areas WHERE idComanda = %1 AND idAreaComanda = '%2'")
                     .arg(comanda)
                     .arg(QLatin1String(area)))
        .toInt();
  }

  QTemporaryDir plantillas_;
  AvisosComandas avisos_;
  clsDB* base_ = &db_;
  std::shared_ptr<ComandasVenta> comandas_ =
      std::make_shared<ComandasVenta>([this] { return base_; }, [] { return reales::Estacion(1); });
};
