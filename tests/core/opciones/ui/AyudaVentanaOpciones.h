#pragma once
// What the System Options window tests share: a private home, scripted
// prompts, the option store, rights granted by the test and stand-ins for
// the device services.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <memory>
#include <set>

#include "ServicioPrestado.h"
#include "BaseDePruebas.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "clsDB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "MensajesGuionados.h"
#include "clsZelVuzazir.h"
#include "opciones/clsOpcionManager.h"
#include "opciones/ui/frmOpciones.h"
#include "ServiciosPerifericos.h"
#include "ServiciosSeguridad.h"

class PermisosDePrueba : public ServiciosSeguridad {
 public:
  std::set<qint32> concedidos;
  QString compania = QStringLiteral("CIA01");
  QString sede = QStringLiteral("SEDE1");
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return concedidos.count(permiso) > 0;
  }
  QString CodigoCompania() const override { return compania; }
  QString SedeCompania() const override { return sede; }
};

class PerifericosDePrueba : public ServiciosPerifericos {
 public:
  bool opos = true;
  std::map<int, QString> nombres;
  std::vector<int> definidos;
  int aperturas = 0;
  int detecciones = 0;
  bool disponibleOPOS() const override { return opos; }
  bool DefinidoOPOS(int clase, QString& nombre, int, const QString&) override {
    const auto it = nombres.find(clase);
    nombre = it == nombres.end() ? QString() : it->second;
    return !nombre.isEmpty();
  }
  bool DefinirOPOS(int clase, const QString& nombre, int, const QString&) override {
    nombres[clase] = nombre;
    definidos.push_back(clase);
    return true;
  }
  void DetectarTipoGaveta() override { ++detecciones; }
  bool AbrirGaveta(bool, bool) override { return ++aperturas > 0; }
};

class PruebaVentanaOpciones : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window is opened with every page, as the program opens it: they
    // need the database and the workstation behind them.
    ASSERT_TRUE(base.abrir()) << base.error().toStdString();
    ASSERT_TRUE(crearEsquemaDePrueba(base.db(), MotorPrueba::SQLite));
    dbo.Conexion(base.db());
    // The pages read only the warehouse code: a table of that alone stands
    // in for the shipped one.
    ASSERT_TRUE(dbo.EjecutarSQL(QStringLiteral("DROP TABLE IF EXISTS Depositos")));
    ASSERT_TRUE(dbo.EjecutarSQL(QStringLiteral("CREATE TABLE Depositos (idDeposito VARCHAR(12) NOT NULL PRIMARY KEY)")));
    ASSERT_TRUE(dbo.EjecutarSQL(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS MascarasServicios (idMascara INT NOT NULL PRIMARY KEY, Descripcion VARCHAR(50) NULL)")));
    estacion = std::make_unique<clsEstacionDeTrabajo>(dbo, zel, QStringLiteral("CAJA-01"));
    opciones = std::make_unique<clsOpcionManager>(zel);
    permisos.concedidos = {frmOpciones::kPermisoVentana, frmOpciones::kPermisoEdicion};
    PrestarServicio<ServiciosSeguridad>(&permisos);
    PrestarServicio<ServiciosPerifericos>(&perifericos);
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ServiciosPerifericos>();
    estacion.reset();
    dbo.Conexion(QSqlDatabase());
  }

  ContextoOpciones contexto() {
    ContextoOpciones c;
    c.zel = &zel;
    c.opciones = opciones.get();
    c.db = &dbo;
    c.estacion = estacion.get();
    return c;
  }
  std::unique_ptr<frmOpciones> abrir() {
    auto v = std::make_unique<frmOpciones>(contexto());
    mensajes.limpiar();
    return v;
  }

  void poner(enumIndiceOpcionesSistema i, const QVariant& v) { ASSERT_TRUE(opciones->SetOpcionA(i, v, true)); }
  qint32 numero(enumIndiceOpcionesSistema i) { return opciones->NumeroOpcion(i, true); }
  QString texto(enumIndiceOpcionesSistema i) { return opciones->TextoOpcion(i, true); }
  qint32 registro(const QString& seccion, const QString& nombre) {
    QVariant v;
    zel.Registro_GetValor(seccion, nombre, v, eNumerico, -99);
    return v.toInt();
  }

  template <typename W>
  static W* control(const frmOpciones& v, const char* nombre) {
    W* w = v.findChild<W*>(QString::fromLatin1(nombre));
    EXPECT_NE(w, nullptr) << nombre;
    return w;
  }
  // Counts the prompts with this exact text.
  int mensajesCon(const QString& t) const {
    int n = 0;
    for (const auto& p : mensajes.preguntas()) n += p.texto == t;
    return n;
  }

  EntornoTemporal entorno;
  MensajesGuionados mensajes;
  clsZelVuzazir zel;
  BaseDePruebas base{MotorPrueba::SQLite};
  clsDB dbo;
  std::unique_ptr<clsEstacionDeTrabajo> estacion;
  std::unique_ptr<clsOpcionManager> opciones;
  PermisosDePrueba permisos;
  PerifericosDePrueba perifericos;
};
