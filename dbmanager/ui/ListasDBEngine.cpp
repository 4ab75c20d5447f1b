#include "ui/ListasDBEngine.h"

#include <QComboBox>
#include <QListWidget>

#include "clsDBEngine.h"

namespace {

template <typename Lista, typename Agregar, typename Seleccionar>
bool llenar(clsDBEngine& db, const QString& vOrigen, Lista* C, bool UsarItemData, const QString& CampoItemData,
            bool LimpiarLista, bool PosicionarInicial, qint32 Limite, bool NoLlenar, Agregar agregar,
            Seleccionar seleccionar) {
  clsDBEngine::ContenidoLista c;
  if (!db.LeerContenidoLista(vOrigen, c, UsarItemData, CampoItemData, Limite, NoLlenar)) return false;
  if (!C) return true;
  if (LimpiarLista) C->clear();
  if (!c.consultado) return true;
  for (qsizetype i = 0; i < c.textos.size(); ++i)
    agregar(C, c.textos[i], UsarItemData && i < c.datos.size() ? c.datos[i] : QVariant());
  if (PosicionarInicial && !c.textos.isEmpty()) seleccionar(C);
  return true;
}

}  // namespace

bool ListasDBEngine::LlenarComboBox_ListBox(clsDBEngine& db, const QString& vOrigen, QComboBox* C,
                                            const QString& Clave, bool UsarItemData, const QString& CampoItemData,
                                            bool LimpiarLista, bool PosicionarInicial, qint32 LimiteListadoLlenar,
                                            bool NoLlenarSiTraspasaLimite) {
  Q_UNUSED(Clave);
  return llenar(
      db, vOrigen, C, UsarItemData, CampoItemData, LimpiarLista, PosicionarInicial, LimiteListadoLlenar,
      NoLlenarSiTraspasaLimite, [](QComboBox* c, const QString& t, const QVariant& d) { c->addItem(t, d); },
      [](QComboBox* c) { c->setCurrentIndex(0); });
}

bool ListasDBEngine::LlenarComboBox_ListBox(clsDBEngine& db, const QString& vOrigen, QListWidget* C,
                                            const QString& Clave, bool UsarItemData, const QString& CampoItemData,
                                            bool LimpiarLista, bool PosicionarInicial, qint32 LimiteListadoLlenar,
                                            bool NoLlenarSiTraspasaLimite) {
  Q_UNUSED(Clave);
  return llenar(
      db, vOrigen, C, UsarItemData, CampoItemData, LimpiarLista, PosicionarInicial, LimiteListadoLlenar,
      NoLlenarSiTraspasaLimite,
      [](QListWidget* c, const QString& t, const QVariant& d) {
        auto* item = new QListWidgetItem(t, c);
        if (d.isValid()) item->setData(Qt::UserRole, d);
      },
      [](QListWidget* c) { c->setCurrentRow(0); });
}
