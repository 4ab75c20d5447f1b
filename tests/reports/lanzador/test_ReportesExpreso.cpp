// The daily management e-mail: report 47 of the closing day in express
// mode, its PDF attached to the mail window through the installed mail
// service, the files deleted once the window closed, and true only when
// the window was shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "AplicacionReportesDePrueba.h"
#include "CadenasReportes.h"
#include "FixtureLanzador.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServiciosCorreoReportes.h"
#include "engine/ReportesExpreso.h"
#include "engine/clsZelReportes.h"

namespace {

// The mail window as the report engine reaches it: records what it was
// given and whether the attachments were there while it was open.
class CorreoGrabado : public ServiciosCorreoReportes {
 public:
  bool EnviarCorreo(QWidget*, const CorreoReporte& correo) override {
    correos.push_back(correo);
    bool todos = true;
    for (const QString& a : correo.adjuntos) todos = todos && QFile::exists(a);
    adjuntosPresentes.push_back(todos);
    return acepta;
  }
  bool CorreoGerencialListo() override { return listo; }
  bool acepta = true;
  bool listo = true;  // an account and a management recipient
  std::vector<CorreoReporte> correos;
  std::vector<bool> adjuntosPresentes;
};

struct CorridaExpresa {
  QString modulo, clave, titulo;
  QDateTime desde, hasta;
  bool expreso = false;
};

class Expreso : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    app_.nombreFiscal = QStringLiteral("COMERCIAL PRUEBA, C.A.");
    RegistroServicios::Instalar<ServiciosCorreoReportes>(correo_);
    guion_.limpiar();  // what the service said when it was made without a database
  }
  void TearDown() override { RegistroServicios::RetirarSiEs<ServiciosCorreoReportes>(correo_.get()); }

  // Runs report 47 as the service would in express mode: a PDF in the
  // temporary folder, or what the case says.
  void grabar(ReportesExpreso& e, bool exito = true, bool conArchivo = true) {
    e.CorrerReporte = [this, &e, exito, conArchivo](const QString& modulo, const QString& clave,
                                                    const PeticionReporte& p, QString* ruta) {
      Q_UNUSED(e);
      corridas_.push_back({modulo, clave, p.TituloR, p.Parametros.LeerFecha(QStringLiteral("Desde")),
                           p.Parametros.LeerFecha(QStringLiteral("Hasta")), reportes_.ModoExpreso()});
      if (conArchivo) {
        const QString archivo = carpeta_.filePath(p.TituloR + QStringLiteral(".pdf"));
        QFile f(archivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        *ruta = archivo;
      }
      return exito;
    };
  }

  MensajesGuionados guion_;
  clsDB db_;
  AplicacionLanzador app_{&db_};
  clsZelReportes reportes_{std::make_shared<ConectorReportesDePrueba>(&app_)};
  std::shared_ptr<CorreoGrabado> correo_ = std::make_shared<CorreoGrabado>();
  QTemporaryDir carpeta_;
  std::vector<CorridaExpresa> corridas_;
  const QDateTime cierre_{QDate(2026, 5, 4), QTime(23, 40)};
};

TEST_F(Expreso, ElReporteDelDiaVaAdjuntoYSeBorraAlCerrarElCorreo) {
  ReportesExpreso e(reportes_);
  grabar(e);
  EXPECT_TRUE(e.Enviar(cierre_, 0));

  ASSERT_EQ(corridas_.size(), 1u);
  const CorridaExpresa& c = corridas_[0];
  EXPECT_EQ(c.modulo, QStringLiteral("REPORTES"));
  EXPECT_EQ(c.clave, QStringLiteral("REPORTES_47"));
  EXPECT_EQ(c.titulo, QStringLiteral("Ventas - Artículos Vendidos - Cantidades y Monto"));
  EXPECT_EQ(c.desde, QDateTime(QDate(2026, 5, 4), QTime(0, 0))) << "the day that closed, not today";
  EXPECT_EQ(c.hasta, QDateTime(QDate(2026, 5, 5), QTime(0, 0)));
  EXPECT_TRUE(c.expreso);
  EXPECT_FALSE(reportes_.ModoExpreso());

  ASSERT_EQ(correo_->correos.size(), 1u);
  const CorreoReporte& m = correo_->correos[0];
  const QString pdf = carpeta_.filePath(c.titulo + QStringLiteral(".pdf"));
  EXPECT_EQ(m.adjuntos, QStringList{pdf});
  EXPECT_TRUE(correo_->adjuntosPresentes[0]);
  EXPECT_EQ(m.tipoDestinatario, 1);
  EXPECT_EQ(m.codigoDestinatario, QString());
  EXPECT_TRUE(m.gerencial);
  EXPECT_EQ(m.asunto, QStringLiteral("Reportes diarios de COMERCIAL PRUEBA, C.A. al 04-may-26"));
  EXPECT_EQ(m.cuerpo, QStringLiteral("Se adjunta reportes diarios de COMERCIAL PRUEBA, C.A. al 04-may-26"));
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(e.Archivos().isEmpty());
  EXPECT_TRUE(guion_.preguntas().empty()) << "express asks nothing";
}

TEST_F(Expreso, SinArchivoOSinGrupoNoHayCorreo) {
  struct Caso {
    const char* nombre;
    qint16 grupo;
    bool exito, conArchivo;
    size_t corridas;
  } casos[] = {
      {"the run failed", 0, false, true, 1},
      {"the run wrote no file", 0, true, false, 1},
      {"a group without reports", 1, true, true, 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    corridas_.clear();
    ReportesExpreso e(reportes_);
    grabar(e, caso.exito, caso.conArchivo);
    EXPECT_FALSE(e.Enviar(cierre_, caso.grupo));
    EXPECT_EQ(corridas_.size(), caso.corridas);
    EXPECT_TRUE(correo_->correos.empty());
    EXPECT_TRUE(QDir(carpeta_.path()).entryList(QDir::Files).isEmpty()) << "nothing is left behind";
    EXPECT_FALSE(reportes_.ModoExpreso());
  }
}

TEST_F(Expreso, UnCorreoQueNoSeMostroEsFalsoYTambienBorra) {
  correo_->acepta = false;
  ReportesExpreso e(reportes_);
  grabar(e);
  EXPECT_FALSE(e.Enviar(cierre_, 0));
  ASSERT_EQ(correo_->correos.size(), 1u);
  EXPECT_TRUE(QDir(carpeta_.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(Expreso, DosEnviosSeguidosNoSeMezclan) {
  ReportesExpreso e(reportes_);
  grabar(e);
  EXPECT_TRUE(e.Enviar(cierre_, 0));
  EXPECT_TRUE(e.Enviar(cierre_.addDays(1), 0));
  ASSERT_EQ(correo_->correos.size(), 2u);
  EXPECT_EQ(correo_->correos[1].adjuntos.size(), 1);
  EXPECT_TRUE(correo_->correos[1].asunto.endsWith(QStringLiteral(" al 05-may-26")));
  EXPECT_TRUE(correo_->adjuntosPresentes[1]);
}

// A shop that sends no mail (no account, or nobody receives the management
// reports) closes its shift without the mail window popping up: the report
// does not even run and nothing is left behind. The mail service missing
// altogether is the same.
TEST_F(Expreso, SinCuentaODestinatarioNoCorreNiSeMuestraNada) {
  for (bool sinServicio : {false, true}) {
    SCOPED_TRACE(sinServicio ? "no mail service" : "mail not set up");
    correo_->listo = false;
    if (sinServicio) RegistroServicios::RetirarSiEs<ServiciosCorreoReportes>(correo_.get());
    corridas_.clear();
    guion_.limpiar();
    ReportesExpreso e(reportes_);
    grabar(e);
    EXPECT_FALSE(e.Enviar(cierre_, 0));
    EXPECT_TRUE(corridas_.empty());
    EXPECT_TRUE(correo_->correos.empty());
    EXPECT_TRUE(guion_.preguntas().empty()) << "not even a 'not available' message";
    EXPECT_TRUE(QDir(carpeta_.path()).entryList(QDir::Files).isEmpty());
  }
}

TEST(TituloReporteNumero, ElTextoDelReporteOReporte) {
  EXPECT_EQ(ReportesExpreso::TituloReporteNumero(47), CadenasReportes::texto(46047));
  EXPECT_FALSE(ReportesExpreso::TituloReporteNumero(47).isEmpty());
  EXPECT_EQ(ReportesExpreso::TituloReporteNumero(9999), QStringLiteral("Reporte"));
}

}  // namespace
