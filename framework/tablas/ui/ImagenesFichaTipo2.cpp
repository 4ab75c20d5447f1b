#include "tablas/ui/ImagenesFichaTipo2.h"

#include <QAbstractButton>
#include <QIcon>
#include <QStyle>
#include <QWidget>

namespace {
struct BotonImagen {
  const char* nombre;
  qint32 imagen;
};

constexpr BotonImagen kBotones[] = {
    {"bAbrir7", ImagenesFichaTipo2::kAbrir},
    {"bAbrirAseguradoraCliente", ImagenesFichaTipo2::kAbrir},
    {"bAbrirImpresora", ImagenesFichaTipo2::kAbrir},
    {"bAbrirRutaPlantillaComanda", ImagenesFichaTipo2::kAbrir},
    {"bAbrirClienteSedePuntoVWeb", ImagenesFichaTipo2::kAbrir},
    {"bAbrirCompaniaGrupoVWeb", ImagenesFichaTipo2::kAbrir},
    {"bVWEBAbrirClienteVincular", ImagenesFichaTipo2::kAbrir},
    {"bListaVariantes2", ImagenesFichaTipo2::kQuitar},
    {"bAseguradoraQuitarPlan", ImagenesFichaTipo2::kQuitar},
    {"bListaVariantes3", ImagenesFichaTipo2::kAgregar},
    {"bAseguradoraAgregarPlan", ImagenesFichaTipo2::kAgregar},
};
}  // namespace

bool ImagenesFichaTipo2::PonerImagen(QAbstractButton* boton, qint32 imagen) {
  if (!boton) return false;
  // The desktop theme's picture when it has one, else the style's own.
  QIcon icono;
  QStyle* estilo = boton->style();
  switch (imagen) {
    case kAbrir:
      icono = QIcon::fromTheme(QStringLiteral("document-open"), estilo->standardIcon(QStyle::SP_DirOpenIcon));
      break;
    case kAgregar:
      icono = QIcon::fromTheme(QStringLiteral("list-add"), estilo->standardIcon(QStyle::SP_FileDialogNewFolder));
      break;
    case kQuitar:
      icono = QIcon::fromTheme(QStringLiteral("list-remove"), estilo->standardIcon(QStyle::SP_TrashIcon));
      break;
    default:
      return false;
  }
  boton->setIcon(icono);
  if (!icono.isNull()) boton->setText(QString());
  return true;
}

void ImagenesFichaTipo2::CargarImagenes(QWidget* panel) {
  if (!panel) return;
  for (const BotonImagen& b : kBotones)
    for (QAbstractButton* boton : panel->findChildren<QAbstractButton*>(QLatin1String(b.nombre)))
      PonerImagen(boton, b.imagen);
}
