#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <string>
#include <vector>

#include "calc/peaks.h"

class QIODevice;
class QTableView;

// Peaks as a table model: a row a peak, its cells the fields quenlix-calc --peaks
// writes as the window shows numbers and words, made only as a view asks for them.
class PeakModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setPeaks(std::vector<Peak> peaks, bool moment);
    const std::vector<Peak>& peaks() const { return m_peaks; }
    bool moment() const { return m_moment; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role) const override;

private:
    std::vector<Peak> m_peaks;
    bool m_moment = false;
};

// Every peak of the chart's range in a table, in order of frequency, with its drive,
// kind and |Z| in both units; the selected rows (or all) to copy, the whole table to
// save as CSV.
class PeakTable : public QWidget {
    Q_OBJECT

public:
    explicit PeakTable(QWidget* parent = nullptr);

    // `moment` names a shaft's units (lbf in sec, N m sec) in the headers.
    void setPeaks(std::vector<Peak> peaks, bool moment);
    const std::vector<Peak>& peaks() const { return m_model->peaks(); }
    const QTableView& view() const { return *m_view; }
    // The rows as quenlix-calc --peaks writes them: all, or the selected ones.
    std::string csv(bool selectedOnly) const;
    void copySelection() const;
    QString save(const QString& path) const;

private:
    bool write(QIODevice& out) const;

    PeakModel* m_model;
    QTableView* m_view;
};
