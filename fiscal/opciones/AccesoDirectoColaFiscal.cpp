#include "opciones/AccesoDirectoColaFiscal.h"

#include <QCoreApplication>
#include <QDir>

#include "nucleo/clsAtajo.h"

QString AccesoDirectoColaFiscal::Programa() { return QCoreApplication::applicationFilePath(); }

QString AccesoDirectoColaFiscal::Contenido(const QString& programa) {
  return clsAtajo::ContenidoAtajo(programa, kArgumento, kNombre);
}

bool AccesoDirectoColaFiscal::Crear(const QString& programa) {
  return clsAtajo().CrearAtajoDesktop(programa, kArgumento, kNombre);
}

QString AccesoDirectoColaFiscal::Ruta() {
  return QDir(clsAtajo::CarpetaEscritorio()).filePath(kNombre + QStringLiteral(".desktop"));
}
