#pragma once
// The branches of builder III this folder tests (the cash-day summary, the
// relation of sales documents, the composite items sold) on a station of
// the program on each engine, with scripted period dialogs, option
// prompts, message boxes and cash-day choice. Each test runs a key through
// builder III, as the report run does after builder II, and reads the rows
// of the query it left.
#include <functional>
#include <memory>
#include <optional>

#include <QSqlError>
#include <QSqlQuery>

#include "../support_consultas/AplicacionConsultas.h"
#include "../support_consultas/GuionDialogos.h"
#include "../support_consultas/IntervalosGuionados.h"
#include "../support_consultas/OpcionesGuionadas.h"
#include "../support_consultas/PruebaEstacionReportes.h"
#include "FabricaIntervalos.h"
#include "RegistroServicios.h"
#include "builders/ConstructorDatosReporte3.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "dialogos/DialogosInstalados.h"

namespace caja_iii_prueba {

using namespace consultas_prueba;

// The program, with the cash-day search window answering the day the test
// chose (nothing: the window closed without a choice).
class AplicacionCaja : public AplicacionConsultas {
 public:
  using AplicacionConsultas::AplicacionConsultas;
  std::optional<QString> jornada;
  int busquedas = 0;
  bool Ficha_VentanaBusqueda(const QString&, QString& resultado, const QString&, QObject*, qint32*, const QString&,
                             const QString&) override {
    ++busquedas;
    if (!jornada) return false;
    resultado = *jornada;
    return true;
  }
};

class PruebaCaja : public PruebaEstacionReportes<AplicacionCaja> {
 protected:
  PruebaCaja() : PruebaEstacionReportes(QStringLiteral("caja_iii")) {}

  void SetUp() override {
    PruebaEstacionReportes::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<FabricaIntervalos>(std::make_shared<FabricaIntervalos>(
        [this]() -> std::unique_ptr<IIntervalos> { return std::make_unique<IntervalosGuionados>(dialogos); }));
    OpcionesGuionadas::Limpiar();
    DialogosInstalados::InstalarOpciones(&OpcionesGuionadas::Responder);
  }
  void RetirarServicios() override {
    DialogosInstalados::InstalarOpciones(nullptr);
    RegistroServicios::Retirar<FabricaIntervalos>();
  }

  // Report n through builder III with the process's branches.
  bool Construir(ContextoCorridaReporte& c) { return marco.Preparar(Reportes(), c); }

  // A statement with its values, as the administrator.
  void sqlCon(const QString& texto, const QVariantList& valores) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
    for (const QVariant& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // Grouping on MariaDB as strict as its ONLY_FULL_GROUP_BY mode makes it,
  // on the station's own session.
  void AgrupacionEstricta() {
    if (motor() != MotorPrueba::MariaDB) return;
    QSqlQuery q(conexion_);
    ASSERT_TRUE(q.exec(QStringLiteral("SET SESSION sql_mode = CONCAT(@@SESSION.sql_mode, ',ONLY_FULL_GROUP_BY')")))
        << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT @@SESSION.sql_mode")) && q.next());
    ASSERT_TRUE(q.value(0).toString().contains(QLatin1String("ONLY_FULL_GROUP_BY")));
  }

  // A second company "OTRA" with its branch.
  void OtraCompania() {
    sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion, idPais, idMoneda, Activo, Personeria, "
                       "RetieneIVAAProveedores) VALUES ('OTRA', 'OTRA', 'VE', 'VES', 1, 0, 0)"));
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv, Descripcion) VALUES ('OTRA', "
                       "'OTRA', 'DEF', 'Otra sede')"));
  }

  // Registers and cash operations the fixture's movements name, unless
  // the shipped rows have them already.
  void Cajas(std::initializer_list<const char*> cajas) {
    for (const char* c : cajas)
      if (contar(QStringLiteral("SELECT COUNT(*) FROM Cajas WHERE idCaja = ?"), {QString::fromLatin1(c)}) == 0)
        sqlCon(QStringLiteral("INSERT INTO Cajas (idCaja, Descripcion) VALUES (?, ?)"),
               {QString::fromLatin1(c), QString::fromLatin1(c)});
  }
  void Formas(std::initializer_list<const char*> formas) {
    for (const char* f : formas)
      if (contar(QStringLiteral("SELECT COUNT(*) FROM FormasDePago WHERE idFormaDePago = ?"), {QString::fromLatin1(f)}) ==
          0)
        sqlCon(QStringLiteral("INSERT INTO FormasDePago (idFormaDePago, Descripcion, Sistema) VALUES (?, ?, 0)"),
               {QString::fromLatin1(f), QString::fromLatin1(f)});
  }
  void Operaciones(std::initializer_list<const char*> operaciones) {
    for (const char* o : operaciones)
      if (contar(QStringLiteral("SELECT COUNT(*) FROM OperacionCaja WHERE idOperacionCaja = ?"),
                 {QString::fromLatin1(o)}) == 0)
        sqlCon(QStringLiteral("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES (?, "
                              "?, 0, 0)"),
               {QString::fromLatin1(o), QString::fromLatin1(o)});
  }

  // A moment as the fixture writes it.
  static QDateTime Momento(const char* texto) {
    return QDateTime::fromString(QString::fromLatin1(texto), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  }

  // A small design whose detail prints that field, for the graphic runs.
  static std::unique_ptr<ReporteGrafico> Diseno(const QString& campo) {
    auto d = std::make_shared<DisenoReporte>();
    d->nombre = QStringLiteral("disenoCajaIII");
    SeccionReporte detalle;
    detalle.nombre = QStringLiteral("Detail");
    detalle.tipo = TipoSeccion::Detail;
    ControlReporte c;
    c.nombre = campo;
    c.tipo = TipoControl::TextBox;
    c.campo = campo;
    detalle.controles << c;
    d->secciones << detalle;
    return std::make_unique<ReporteGrafico>(d);
  }
  // What a laid-out design printed of one control.
  static QStringList Impreso(const ReporteGrafico& d, const QString& control) {
    QStringList r;
    for (const auto& p : d.Documento().paginas)
      for (const auto& e : p.elementos)
        if (e.control.compare(control, Qt::CaseInsensitive) == 0) r << e.texto;
    return r;
  }

  // Runs report n in the mode given with a design, after preparar scripts
  // its answers; the result, with the context and the design.
  struct Corrida {
    std::unique_ptr<ContextoCorridaReporte> ctx;
    std::unique_ptr<ReporteGrafico> diseno;
    bool hecho = false;
  };
  Corrida Correr(int n, qint32 modo, const QString& campo, bool sinAlcance = false) {
    Corrida r;
    r.diseno = Diseno(campo);
    r.ctx = Contexto(n, modo, sinAlcance);
    r.ctx->Diseno = r.diseno.get();
    r.hecho = Construir(*r.ctx);
    return r;
  }

  // Nothing was bound, composed or told: a declined question.
  static void NadaPreparado(const Corrida& r) {
    EXPECT_FALSE(r.hecho);
    EXPECT_TRUE(r.ctx->SQL.isEmpty());
    EXPECT_TRUE(r.ctx->Valores.isEmpty());
    EXPECT_TRUE(r.ctx->Motivo.isEmpty()) << r.ctx->Motivo.toStdString();
    EXPECT_FALSE(r.ctx->DatosEnlazados);
  }

  // A run inside an open transaction: refused with a reason, nothing asked.
  void SinPreguntasEnTransaccion(int n) {
    bool preparado = true;
    QString motivo;
    db_.EjecutarTransaccion(
        [&] {
          auto ctx = Contexto(n);
          preparado = Construir(*ctx);
          motivo = ctx->Motivo;
          return false;
        },
        1);
    EXPECT_FALSE(preparado);
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_TRUE(dialogos.campos.isEmpty());
    EXPECT_TRUE(OpcionesGuionadas::preguntas.isEmpty());
    EXPECT_TRUE(mensajes.preguntas().empty());
    EXPECT_EQ(app.busquedas, 0);
  }

  GuionDialogos dialogos;
  ConstructorDatosReporte3 marco;
};

}  // namespace caja_iii_prueba
