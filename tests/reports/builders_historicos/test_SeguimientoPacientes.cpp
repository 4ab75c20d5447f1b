// The patient follow-up (116) through builder II: the follow-up dialog's
// departments, cut-off day and history choice; one row per holder, patient
// and history with the count of service-line instalments of those
// departments, only patients whose newest valid order is before the
// cut-off, newest first. Namesake holders stay apart. On MariaDB the query
// runs with ONLY_FULL_GROUP_BY.
#include <QDateTime>

#include "PruebaHistoricos.h"
#include "dialogs/PeticionSeguimientoServicios.h"

namespace historicos_prueba {
namespace {

class SeguimientoPacientes : public PruebaHistoricos {
 protected:
  void SetUp() override {
    PruebaHistoricos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    AgrupacionEstricta();
    InstalarDialogo();
  }
  // The follow-up dialog answering respuesta while aceptar holds.
  void InstalarDialogo() {
    PeticionSeguimientoServicios::Instalar(
        [this](clsDB&, const QDate& hoy, PeticionSeguimientoServicios::Respuesta& r) {
          dias << hoy;
          if (!aceptar) return false;
          r = respuesta;
          return true;
        });
  }
  void RetirarPropios() override { PeticionSeguimientoServicios::Instalar({}); }

  void DatosPrevios() override {
    for (const char* d : {"ODO", "ORT", "OTRO"})
      sqlCon(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES (?, ?)"),
             {QLatin1String(d), QLatin1String(d)});
    // A service of each department; "S'4" is of the first one.
    const char* items[][2] = {{"S1", "ODO"}, {"S2", "ORT"}, {"S3", "OTRO"}, {"S'4", "ODO"}};
    for (const auto& i : items)
      sqlCon(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento, TipoItem) VALUES (?, ?, ?, 1)"),
             {QString::fromUtf8(i[0]), QString::fromUtf8(i[0]), QLatin1String(i[1])});
    // Three holders of the same name and telephone, and another one.
    const char* clientes[][3] = {
        {"H1", "JUAN PEREZ", "0212-1"}, {"H2", "JUAN PEREZ", "0212-1"}, {"H4", "JUAN PEREZ", "0212-1"},
        {"H3", "ANA", "0212-3"}};
    for (const auto& c : clientes)
      sqlCon(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, Telefonos, DiasCredito, "
                            "DiasTolerancia, LimiteCredito, TipoCliente, PersoneriaCliente, VendedorPredeterminado, "
                            "EsquemaRetencion, idZona, idGrupoCliente, FacturarPuertoLibre) VALUES (?, 1, ?, ?, 0, 0, "
                            "0, 1, 0, 'DEF', 'DEF', 'DEF', 'DEF', 0)"),
             {QLatin1String(c[0]), QLatin1String(c[1]), QLatin1String(c[2])});
    const char* pacientes[][2] = {{"H1", "P1"}, {"H1", "P2"}, {"H2", "P1"}, {"H4", "P1"}, {"H3", "P3"}};
    for (const auto& p : pacientes)
      sqlCon(QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) VALUES (?, ?)"),
             {QLatin1String(p[0]), QLatin1String(p[1])});
    // Orders: id, holder, patient, day, valid.
    const struct {
      int id;
      const char* cliente;
      const char* paciente;
      const char* fecha;
      int valido;
    } ordenes[] = {
        {1, "H1", "P1", "2026-01-10 10:00:00", 1}, {2, "H2", "P1", "2026-02-01 10:00:00", 1},
        {3, "H3", "P3", "2026-03-05 10:00:00", 1},  // after the cut-off
        {4, "H3", "P3", "2026-01-05 10:00:00", 1},  // older, but the patient came back
        {5, "H1", "P2", "2025-12-01 10:00:00", 0},  // not valid
        {6, "H1", "P1", "2025-11-01 10:00:00", 1}, {7, "H4", "P1", "2026-02-10 10:00:00", 1},
    };
    for (const auto& o : ordenes)
      sqlCon(QStringLiteral("INSERT INTO OrdenServicios (idOrden, idCliente, idPaciente, FechaCreacion, Valido) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {o.id, QLatin1String(o.cliente), QLatin1String(o.paciente), QLatin1String(o.fecha), o.valido});
    // Lines: id, order, kind (0 service), item, instalments.
    const struct {
      int id, orden, tipo;
      const char* item;
      int cuotas;
    } lineas[] = {
        {11, 1, 0, "S1", 2}, {12, 1, 0, "S2", 2},
        {13, 1, 1, "S1", 1},   // a supply line
        {14, 1, 0, "S3", 3},   // another department
        {21, 2, 0, "S'4", 1}, {31, 3, 0, "S1", 1}, {41, 4, 0, "S1", 1}, {51, 5, 0, "S1", 1}, {61, 6, 0, "S2", 1},
        {71, 7, 0, "S2", 2},
    };
    for (const auto& l : lineas) {
      sqlCon(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrdenServicioDetalle, idOrden, Tipo, idItem) "
                            "VALUES (?, ?, ?, ?)"),
             {l.id, l.orden, l.tipo, QString::fromUtf8(l.item)});
      for (int c = 1; c <= l.cuotas; ++c)
        sqlCon(QStringLiteral("INSERT INTO OrdenServiciosDetalleCuotas (idOrdenServicioDetalle, idCuota, "
                              "MontoCuota) VALUES (?, ?, 10)"),
               {l.id, c});
    }
    // An open history of H1's patient, a closed one of H2's, an open one
    // that is not enabled of H3's.
    const struct {
      const char* historia;
      const char* cliente;
      const char* paciente;
      int habilitada, activa;
    } historias[] = {{"HC-1", "H1", "P1", 1, 1}, {"HC-2", "H2", "P1", 1, 0}, {"HC-3", "H3", "P3", 0, 1}};
    for (const auto& h : historias)
      sqlCon(QStringLiteral("INSERT INTO ServiciosHistorias (idHistoria, idCliente, idPaciente, Habilitada, Activa) "
                            "VALUES (?, ?, ?, ?, ?)"),
             {QLatin1String(h.historia), QLatin1String(h.cliente), QLatin1String(h.paciente), h.habilitada,
              h.activa});
  }

  bool aceptar = true;
  PeticionSeguimientoServicios::Respuesta respuesta;
  QList<QDate> dias;
};

const QStringList kColumnas{"cpoTitular",         "cpoPaciente",       "cpoTelefonos",     "cpoHistoria",
                            "cpoNumeroServicios", "cpoPrimerServicio", "cpoUltimoServicio"};

TEST_P(SeguimientoPacientes, LosPacientesSinServicioDesdeElCorteDelMasRecienteAlMasViejo) {
  // H2 and H4: the same name, patient, telephone and no history; two rows.
  const QString h4 = QStringLiteral("JUAN PEREZ|P1|0212-1|NULL|2|2026-02-10 10:00|2026-02-10 10:00");
  const QString h2 = QStringLiteral("JUAN PEREZ|P1|0212-1|NULL|1|2026-02-01 10:00|2026-02-01 10:00");
  const QString h1 = QStringLiteral("JUAN PEREZ|P1|0212-1|HC-1|5|2025-11-01 10:00|2026-01-10 10:00");
  const struct {
    const char* nombre;
    const char* departamento1;
    const char* departamento2;
    QDate corte;
    bool soloAbiertas;
    bool sinAlcance;
    QStringList filas;
  } casos[] = {
      // The namesake holder is a row of its own; its history is closed.
      {"con o sin historias", "ODO", "ORT", {2026, 3, 1}, false, false, {h4, h2, h1}},
      {"solo historias abiertas", "ODO", "ORT", {2026, 3, 1}, true, false, {h1}},
      {"sin compañía", "ORT", "ODO", {2026, 3, 1}, false, true, {h4, h2, h1}},
      // The last order on the cut-off day itself is not before it.
      {"corte el día del último", "ODO", "ORT", {2026, 2, 1}, false, false,
       {QStringLiteral("JUAN PEREZ|P1|0212-1|HC-1|5|2025-11-01 10:00|2026-01-10 10:00")}},
      {"corte después de todos", "ODO", "ORT", {2026, 4, 1}, false, false,
       {QStringLiteral("ANA|P3|0212-3|NULL|2|2026-01-05 10:00|2026-03-05 10:00"), h4, h2, h1}},
      // Only the second department: the instalment of S2 in each order.
      {"un solo departamento", "ORT", "ORT", {2026, 3, 1}, false, false,
       {h4, QStringLiteral("JUAN PEREZ|P1|0212-1|HC-1|3|2025-11-01 10:00|2026-01-10 10:00")}},
      // A department code with quotes is matched as it is.
      {"departamento con comilla", "O' OR '1'='1", "OTRO", {2026, 4, 1}, false, false,
       {QStringLiteral("JUAN PEREZ|P1|0212-1|HC-1|3|2026-01-10 10:00|2026-01-10 10:00")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    respuesta = {};
    respuesta.departamentoInicial = QString::fromUtf8(c.departamento1);
    respuesta.departamentoSeguimiento = QString::fromUtf8(c.departamento2);
    respuesta.fechaCorte = c.corte;
    respuesta.soloHistoriaActiva = c.soloAbiertas;
    respuesta.descriptor = QStringLiteral("Seguimiento ") + QString::fromUtf8(c.nombre);
    dias.clear();
    const Corrida r = Correr(116, 1, c.sinAlcance);
    ASSERT_TRUE(r.resultado) << r.ctx->Motivo.toStdString();
    EXPECT_EQ(Filas(*r.ctx, kColumnas), c.filas);
    EXPECT_EQ(r.ctx->DescripcionFiltro, respuesta.descriptor);
    ASSERT_NE(r.diseno->Datos(), nullptr);
    EXPECT_EQ(r.diseno->Datos()->RecordCount(), c.filas.size());
    EXPECT_EQ(dias.size(), 1);
    EXPECT_FALSE(r.ctx->SQL.contains(QLatin1String("ODO")));
  }
}

TEST_P(SeguimientoPacientes, ElDialogoCanceladoNoEnlazaNadaYElTextoSoloCompone) {
  aceptar = false;
  EsperarNadaEnlazado(Correr(116, 1));
  // Without the dialog installed nothing is chosen either.
  PeticionSeguimientoServicios::Instalar({});
  EsperarNadaEnlazado(Correr(116, 1));
  aceptar = true;
  respuesta.departamentoInicial = QStringLiteral("ODO");
  respuesta.departamentoSeguimiento = QStringLiteral("ORT");
  respuesta.fechaCorte = QDate(2026, 3, 1);
  respuesta.soloHistoriaActiva = false;
  InstalarDialogo();
  const Corrida texto = Correr(116, 0);
  ASSERT_TRUE(texto.resultado) << texto.ctx->Motivo.toStdString();
  EXPECT_FALSE(texto.ctx->DatosEnlazados);
  EXPECT_EQ(FilasOrdenadas(*texto.ctx, {"cpoHistoria"}), (QStringList{"HC-1", "NULL", "NULL"}));
  // A caller's value is none the report takes.
  auto ctx = Contexto(116, 1);
  ctx->Parametros.Codigo(QStringLiteral("idDepartamento"), QStringLiteral("ODO"));
  EXPECT_FALSE(marco.Preparar(Reportes(), *ctx));
  EXPECT_TRUE(ctx->SQL.isEmpty());
}

VELMORA_EN_CADA_MOTOR(SeguimientoPacientes);

}  // namespace
}  // namespace historicos_prueba
