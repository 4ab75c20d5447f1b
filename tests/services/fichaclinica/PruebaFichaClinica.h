#pragma once
// The clinical record on a fresh database of each engine: the clinic's
// customers, the patient "ANA" of customer C1 without a birth date, and
// the record written and read through a station under the daily login.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "../paciente/PruebaPaciente.h"
#include "clinica/AlmacenFichaClinica.h"
#include "clinica/CamposFichaClinica.h"

class PruebaFichaClinica : public PruebaPaciente {
 protected:
  void SetUp() override {
    PruebaPaciente::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO ClientesPacientes (idCliente, idPaciente, Sexo) VALUES ('C1', 'ANA', 0)");
  }

  static QString C1() { return QStringLiteral("C1"); }
  static QString ANA() { return QStringLiteral("ANA"); }
  AlmacenFichaClinica almacen() { return AlmacenFichaClinica(estacion_); }

  // A record with every field given: text i is "texto <i>", every family
  // answer set in turn Si, No, unknown.
  static FichaClinica completa() {
    FichaClinica f;
    for (int i = 0; i < CamposFichaClinica::kTextos; ++i) f.Textos[static_cast<size_t>(i)] = QStringLiteral("texto %1").arg(i);
    f.EstadoCivil = QStringLiteral("Casado(a)");
    f.TipoUsuario = QStringLiteral("Otro (Especificar)");
    for (int i = 0; i < CamposFichaClinica::kFamilia; ++i)
      f.Familia[static_cast<size_t>(i)] = i % 3 == 2 ? std::nullopt : std::optional<bool>(i % 3 == 0);
    f.FechaNacimiento = QDate(1980, 5, 17);
    f.Sexo = 1;
    return f;
  }

  // The birth date as stored, the same text on both engines ("NULL" when none).
  QString nacimiento(const char* paciente = "ANA") {
    const QString expr = motor() == MotorPrueba::MariaDB ? QStringLiteral("DATE_FORMAT(FechaNacimiento, '%Y-%m-%d')")
                                                         : QStringLiteral("strftime('%Y-%m-%d', FechaNacimiento)");
    const QVariant v = valor(QStringLiteral("SELECT ") + expr +
                             QStringLiteral(" FROM ClientesPacientes WHERE idCliente = 'C1' AND idPaciente = '") +
                             QString::fromLatin1(paciente) + u'\'');
    return v.isNull() ? QStringLiteral("NULL") : v.toString();
  }
  int filasFicha(const char* paciente = "ANA") {
    int n = 0;
    for (int t = 0; t < CamposFichaClinica::kTablas; ++t)
      n += valor(QStringLiteral("SELECT COUNT(*) FROM ") +
                 CamposFichaClinica::NombreTabla(static_cast<CamposFichaClinica::Tabla>(t)) +
                 QStringLiteral(" WHERE idPaciente = '") + QString::fromLatin1(paciente) + u'\'')
               .toInt();
    return n;
  }

  // A chart version of the patient with a picture (JPEG bytes, or none).
  qint32 version(const QByteArray& imagen, const char* autor = "ANA", const char* fecha = "2026-12-01 10:00:00") {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO tlvOdontograma (idCliente, idPaciente, Fecha, RealizadoPor, Imagen, "
                             "TieneImagen, FormatoImagen) VALUES ('C1', 'ANA', ?, ?, ?, ?, 'JPG')"));
    q.addBindValue(QString::fromLatin1(fecha));
    q.addBindValue(QString::fromUtf8(autor));
    q.addBindValue(imagen.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(imagen));
    q.addBindValue(imagen.isEmpty() ? 0 : 1);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return valor("SELECT MAX(idOdontograma) FROM tlvOdontograma").toInt();
  }
  static QByteArray jpeg(const QColor& color, QSize tamano = QSize(64, 48)) {
    QImage i(tamano, QImage::Format_RGB32);
    i.fill(color);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(i.save(&buf, "JPG"));
    return b;
  }
};
