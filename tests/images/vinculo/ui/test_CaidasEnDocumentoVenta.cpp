// The sales document by totals with the image store behind its picture
// box: the window forwards the box's click itself, and the store takes it
// first, so a click acquires once; a dropped picture shows on a stored
// document the user may edit and the picture button keeps it; without the
// edit right neither a click nor a drop does anything.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QTest>

#include "../../../sales/portotales/PruebaPorTotales.h"
#include "../PruebaVinculo.h"
#include "FabricaImagenesOpciones.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "backoffice/ui/frmDocumentoVenta.h"
#include "nucleo/Core.h"
#include "ui/ImagenesOpcionesZel.h"

namespace {

class CompaniaDEF : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
    return d;
  }
};

class SeguridadAbierta : public ServiciosSeguridad {
 public:
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override { return true; }
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2026, 1, 31), QTime(10, 0)); }
};

// A drag entry, then the drop when the entry was taken.
bool soltar(QWidget* cuadro, const QMimeData& datos) {
  const QPoint centro = cuadro->rect().center();
  QDragEnterEvent entrada(centro, Qt::CopyAction | Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
  entrada.ignore();
  QApplication::sendEvent(cuadro, &entrada);
  if (!entrada.isAccepted()) return false;
  QDropEvent caida(QPointF(centro), Qt::CopyAction | Qt::MoveAction, &datos, Qt::LeftButton, Qt::NoModifier);
  caida.ignore();
  QApplication::sendEvent(cuadro, &caida);
  return caida.isAccepted();
}

class DocumentoConImagen : public PruebaPorTotales {
 protected:
  void SetUp() override {
    PruebaPorTotales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Core::EstablecerAplicacion(&db_, nullptr);
    PrestarServicio<ServiciosCompania>(&compania_);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    posteo_ = posteo(db_);
    PrestarServicio<IPosteoVenta>(posteo_.get());
    RegistroServicios::Instalar<FabricaImagenesOpciones>(std::make_shared<FabricaImagenesOpciones>(
        [this]() -> std::unique_ptr<IImagenesOpciones> { return std::make_unique<ImagenesOpcionesZel>(db_); }));
  }
  void TearDown() override {
    w.reset();
    RegistroServicios::Retirar<FabricaImagenesOpciones>();
    PrestarServicio<IPosteoVenta>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PrestarServicio<ServiciosCompania>(nullptr);
    Core::EstablecerAplicacion(nullptr, nullptr);
    PruebaPorTotales::TearDown();
  }
  qint32 mostrado() {
    const ResultadoPosteoVenta r = guardar(documento(db_));
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
    w = std::make_unique<frmDocumentoVenta>();
    w->show();
    EXPECT_TRUE(w->AbrirRegistro(-1, r.Encabezado.idVenta));
    return r.Encabezado.idVenta;
  }
  qint64 fotosDe(qint32 id) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM Imagenes WHERE Origen = 105 AND idOrigen = '%1'").arg(id))
        .toLongLong();
  }

  CompaniaDEF compania_;
  SeguridadAbierta seguridad_;
  std::unique_ptr<PosteoVenta> posteo_;
  MensajesGuionados mensajes_;
  ArchivosDePrueba archivos_;
  AdquisicionInstalada adquisicion_;
  std::unique_ptr<frmDocumentoVenta> w;
};

TEST_P(DocumentoConImagen, ElCuadroDelDocumentoGuardado) {
  const qint32 id = mostrado();
  ASSERT_FALSE(w->Agregar());
  ASSERT_TRUE(w->pbpbFoto()->isVisible());
  QTest::mouseClick(w->pbpbFoto(), Qt::LeftButton);
  EXPECT_EQ(adquisicion_->abiertas, 1);

  const auto foto = archivosArrastrados({archivos_.foto()});
  EXPECT_TRUE(soltar(w->pbpbFoto(), *foto));
  EXPECT_FALSE(w->pbpbFoto()->pixmap().isNull());
  EXPECT_EQ(fotosDe(id), 0);
  // The picture button acquires (unchanged here) and keeps what was dropped.
  w->bFoto_Click();
  EXPECT_EQ(adquisicion_->abiertas, 2);
  EXPECT_EQ(fotosDe(id), 1);

  // Opened without the edit right: nothing is taken.
  w->PermitirEdicion(false);
  QTest::mouseClick(w->pbpbFoto(), Qt::LeftButton);
  EXPECT_EQ(adquisicion_->abiertas, 2);
  EXPECT_FALSE(soltar(w->pbpbFoto(), *foto));
  EXPECT_EQ(mensajes_.sinGuion(), 0);
}

VELMORA_EN_CADA_MOTOR(DocumentoConImagen);

}  // namespace
