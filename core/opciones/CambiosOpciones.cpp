#include "opciones/CambiosOpciones.h"

#include <utility>

#include "clsZelVuzazir.h"
#include "errores/ErrorVB.h"
#include "opciones/clsOpcionManager.h"
#include "texto/TablaCadenas.h"

namespace {
QString claveOpcion(enumIndiceOpcionesSistema i) { return QStringLiteral("#") + QString::number(static_cast<int>(i)); }
QString claveRegistro(const QString& s, const QString& n) { return s.toUpper() + QStringLiteral("\\") + n.toUpper(); }
}  // namespace

CambiosOpciones::CambiosOpciones(clsOpcionManager* opciones, clsZelVuzazir* zel, QString fuente)
    : opciones_(opciones), zel_(zel), fuente_(std::move(fuente)) {}

void CambiosOpciones::fallar() const {
  throw ErrorVB(kErrorGuardarOpciones, fuente_, TablaCadenas::zelVuzazir().texto(kCadenaErrorGuardar));
}

bool CambiosOpciones::igualAlConocido(const QString& clave, const QVariant& valor) const {
  const auto it = conocidos_.constFind(clave);
  return it != conocidos_.constEnd() && *it == valor;
}

qint32 CambiosOpciones::Numero(enumIndiceOpcionesSistema indice) {
  if (!opciones_) fallar();
  QString s;
  QVariant n;
  opciones_->GetOpcionA(indice, s, n, true);
  const qint32 v = n.toInt();
  conocidos_.insert(claveOpcion(indice), v);
  return v;
}

QString CambiosOpciones::Texto(enumIndiceOpcionesSistema indice) {
  if (!opciones_) fallar();
  QString s;
  QVariant n;
  opciones_->GetOpcionA(indice, s, n, true);
  conocidos_.insert(claveOpcion(indice), s);
  return s;
}

void CambiosOpciones::GuardarNumero(qint32 valor, enumIndiceOpcionesSistema indice) {
  const QString clave = claveOpcion(indice);
  if (igualAlConocido(clave, valor)) return;
  if (!opciones_ || !opciones_->SetOpcionA(indice, valor, true)) fallar();
  conocidos_.insert(clave, valor);
}

void CambiosOpciones::GuardarTexto(const QString& valor, enumIndiceOpcionesSistema indice) {
  const QString clave = claveOpcion(indice);
  if (igualAlConocido(clave, valor)) return;
  if (!opciones_ || !opciones_->SetOpcionA(indice, valor, true)) fallar();
  conocidos_.insert(clave, valor);
}

qint32 CambiosOpciones::RegistroNumero(const QString& seccion, const QString& nombre, qint32 predeterminado) {
  qint32 v = predeterminado;
  if (zel_) {
    QVariant leido;
    zel_->Registro_GetValor(seccion, nombre, leido, eNumerico, predeterminado, HKEY_LOCAL_MACHINE);
    bool ok = false;
    v = leido.toInt(&ok);
    if (!ok) v = predeterminado;
  }
  conocidos_.insert(claveRegistro(seccion, nombre), v);
  return v;
}

void CambiosOpciones::GuardarRegistroNumero(const QString& seccion, const QString& nombre, qint32 valor) {
  const QString clave = claveRegistro(seccion, nombre);
  if (igualAlConocido(clave, valor)) return;
  if (!zel_ || !zel_->Registro_SetValor(seccion, nombre, valor, eNumerico, HKEY_LOCAL_MACHINE)) fallar();
  conocidos_.insert(clave, valor);
}
