#pragma once
// The image store on a fresh database of each engine made from the shipped
// scripts. The store works through db_, opened as a workstation opens the
// database (on MariaDB under the daily login the program creates); a
// second station works through otra_; the test's own checks use the
// administrator's connection db().
#include <gtest/gtest.h>

#include <QBuffer>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "ICuadroImagen.h"
#include "IVentanaConImagen.h"
#include "MensajesGuionados.h"
#include "clsZelImagenes.h"

// A picture box that keeps what it was last given.
class CuadroDePrueba : public ICuadroImagen {
 public:
  QSize tamano{120, 90};
  QImage mostrada;
  int veces = 0;
  QSize TamanoPixeles() const override { return tamano; }
  void MostrarImagen(const QImage& imagen) override {
    mostrada = imagen;
    ++veces;
  }
};

// A record window as the store asks it.
class VentanaDePrueba : public IVentanaConImagen {
 public:
  bool agregando = false, permiso = true, campos = true, edicion = true;
  int focos = 0;
  bool Agregar() const override { return agregando; }
  bool PermisoOK() const override { return permiso; }
  bool CampoMostrar() const override { return campos; }
  bool PermitirEdicion() const override { return edicion; }
  void FocoSafe(bool) override { ++focos; }
};

inline QImage imagenLisa(int w, int h, QColor color = Qt::darkGreen) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(color);
  return i;
}

class PruebaImagenes : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlDatabase estacion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("imagenes"), estacion, error))
        << error.toStdString();
    db_.Conexion(estacion);
    QSqlDatabase segunda;
    QString nombre;
    ASSERT_TRUE(estacion_.Conectar(segunda, nombre, error)) << error.toStdString();
    otra_.Conexion(segunda);
  }
  void TearDown() override {
    otra_.Conexion(QSqlDatabase());
    db_.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  // A store bound as the item card binds it.
  std::unique_ptr<clsZelImagenes> tienda(clsDB& db, int origen = kOrigenImagenItem, int modo = eModoImagenFotografia,
                                         ICuadroImagen* cuadro = nullptr, const QString& modulo = QStringLiteral("Velmora")) {
    auto t = std::make_unique<clsZelImagenes>(db);
    t->Preparar(nullptr, cuadro, modulo, origen, modo);
    return t;
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  qint64 contar(const QString& donde = QStringLiteral("1 = 1")) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Imagenes WHERE ") + donde)) << q.lastError().text().toStdString();
    return q.next() ? q.value(0).toLongLong() : -1;
  }
  // One column of the row of an id.
  QVariant columna(int idImagen, const QString& nombre) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT ") + nombre + QStringLiteral(" FROM Imagenes WHERE idImagen = ?"));
    q.addBindValue(idImagen);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return q.next() ? q.value(0) : QVariant();
  }
  QSize tamanoGuardado(int idImagen, const QString& campo = QStringLiteral("Imagen")) {
    return QImage::fromData(columna(idImagen, campo).toByteArray()).size();
  }
  // A row written directly, as the web exchange writes one.
  void fila(int id, int origen, const QString& idOrigen, int idOrigenN, const QImage& imagen,
            const QString& formato = QStringLiteral("jpg"), const QString& modulo = QStringLiteral("Velmora")) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    imagen.save(&b, "JPG");
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO Imagenes (idImagen, Modulo, Origen, idOrigen, idOrigenN, Imagen, Comprimida, "
                             "Formato, TieneTHN) VALUES (?, ?, ?, ?, ?, ?, 1, ?, 0)"));
    for (const QVariant& v : QVariantList{id, modulo, origen, idOrigen, idOrigenN, bytes, formato}) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }

  MensajesGuionados mensajes_;
  EstacionDiaria estacion_;
  clsDB otra_;
};
